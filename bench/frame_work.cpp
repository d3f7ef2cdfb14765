// CPU time of the game's own work in one frame, headless and without the rasteriser: the
// menu, the menu's grid of a pack of 10 000 shapes while it scrolls, the game screen with
// the settings popup open (median and worst of 600 frames), and the largest shipped shape
// drawn by pointer input, then its whole level-complete sequence with the chest (every
// frame, with its draw list built), against a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/ui/ui_draw_builder.h"
#include "core/complex_line_shape.h"
#include "core/hint_calculator.h"
#include "game/game_screen_controller.h"
#include "menu/game_load_manager.h"
#include "menu/menu_controller.h"
#include "menu/scene_const.h"
#include "player/data_manager.h"
#include "scenes/app_start.h"
#include "scenes/game_scene.h"

namespace ub {
namespace {

constexpr int kFrames = 600;

double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

struct Game {
  Game() : engine(device, store, 1) { Log::SetEcho(false); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      device.Advance(1.0 / 60);
      engine.RunFrame();
    }
  }
  HeadlessDevice device;
  MemoryStore store;
  LogCapture log;
  Engine engine;
};

void Measure(benchmark::State& state, Game& game) {
  std::vector<double> frames;
  for (auto _ : state) {
    frames.clear();
    for (int i = 0; i < kFrames; ++i) {
      game.device.Advance(1.0 / 60);
      const double start = ThreadCpuMicros();
      game.engine.RunFrame();
      frames.push_back(ThreadCpuMicros() - start);
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["worst_us"] = frames.back();
}

void BM_MenuFrame(benchmark::State& state) {
  Game game;
  StartGame(game.engine, UB_ASSET_DIR);
  game.Frames(120);  // the splash, then the menu fully shown
  Measure(state, game);
}
BENCHMARK(BM_MenuFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Pack 1 grown to 10 000 shapes, the first half completed (drawn as pictures), its grid
// scrolled from the top by 150 units a frame, about a fast fling: 270 rows pass by.
void BM_MenuGridScrollFrame(benchmark::State& state) {
  constexpr int kShapes = 10000;
  Game game;
  StartGame(game.engine, UB_ASSET_DIR);
  game.Frames(120);
  GameObject* root = game.engine.FindRoot(SceneConst::S0_MENU);
  PackData* pack = DataManager::GetPackData(1);
  PackState* packState = nullptr;
  for (PackState& p : DataManager::Instance()->userData.listPacks)
    if (p.packId == 1) packState = &p;
  if (!root || !pack || pack->shapeDatas.empty() || !packState) {
    state.SkipWithError("no menu or no first pack");
    return;
  }
  const std::vector<ShapeData> shipped = pack->shapeDatas;
  pack->shapeDatas.clear();
  for (int i = 0; i < kShapes; ++i) {
    ShapeData shape = shipped[size_t(i) % shipped.size()];
    shape.shapeId = 100000 + i;
    pack->shapeDatas.push_back(shape);
    if (i < kShapes / 2) packState->listCompletedShape.push_back(shape.shapeId);
  }
  MenuController& menu = *root->GetComponent<MenuController>();
  menu.OnPackSelect(1);
  game.Frames(60);
  MenuShapesScroller& grid = *menu.menuShapes->scroller;
  ScrollRect& scroll = *grid.scrollRect;
  int liveMost = 0;
  std::vector<double> frames;
  for (auto _ : state) {
    frames.clear();
    for (int i = 0; i < kFrames; ++i) {
      RectTransform& content = *scroll.contentRect();
      scroll.SetContentAnchoredPosition(content.anchoredPosition() + Vec2{0, 150});
      game.device.Advance(1.0 / 60);
      const double start = ThreadCpuMicros();
      game.engine.RunFrame();
      frames.push_back(ThreadCpuMicros() - start);
      int live = 0;
      for (const Ref<EndLessScrollCell>& cell : grid.poolCell) live += cell && cell->gameObject().activeSelf();
      liveMost = std::max(liveMost, live);
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["worst_us"] = frames.back();
  state.counters["live_cells_most"] = liveMost;
  state.counters["cells_made"] = double(grid.poolCell.size());
  state.counters["top_row"] = grid.lastMinIdex;
}
BENCHMARK(BM_MenuGridScrollFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GameScreenWithPopupFrame(benchmark::State& state) {
  Game game;
  StartGameOnGameScreen(game.engine, UB_ASSET_DIR);
  game.Frames(90);
  GameObject* root = game.engine.FindRoot(kGameScene);
  if (!root) {
    state.SkipWithError("no game screen");
    return;
  }
  root->GetComponent<InGameUIController>()->OnSettingClick();
  game.Frames(30);
  Measure(state, game);
}
BENCHMARK(BM_GameScreenWithPopupFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr double kFrameBudgetMicros = 1e6 / 60;

// A frame as the game does it on a phone, less the GPU's part: input, hooks, routines,
// tweens, and the draw list handed to the renderer.
double TimedFrame(Game& game) {
  game.device.Advance(1.0 / 60);
  const double start = ThreadCpuMicros();
  game.engine.RunFrame();
  benchmark::DoNotOptimize(BuildDrawList(game.engine));
  return ThreadCpuMicros() - start;
}

void Report(benchmark::State& state, const char* what, std::vector<double> frames) {
  if (frames.empty()) {
    state.SkipWithError("no frames");
    return;
  }
  std::sort(frames.begin(), frames.end());
  const double median = frames[frames.size() / 2], worst = frames.back();
  state.counters["frames"] = double(frames.size());
  state.counters["median_us"] = median;
  state.counters["worst_us"] = worst;
  state.counters["median_of_frame"] = median / kFrameBudgetMicros;
  state.counters["worst_of_frame"] = worst / kFrameBudgetMicros;
  std::printf("%s: %zu frames, median %.3f ms (%.3f of a 16.7 ms frame), worst %.3f ms (%.3f)\n", what,
              frames.size(), median / 1000, median / kFrameBudgetMicros, worst / 1000, worst / kFrameBudgetMicros);
}

// The shipped shape with the most passes to draw, then the most dots.
const ShapeData* LargestShape() {
  const ShapeData* best = nullptr;
  for (const PackData& header : DataManager::Instance()->masterData.packDatas) {
    PackData* pack = DataManager::GetPackData(header.packId);
    if (!pack) continue;
    for (const ShapeData& shape : pack->shapeDatas) {
      if (!best || shape.PassCount() > best->PassCount() ||
          (shape.PassCount() == best->PassCount() && shape.nPoint() > best->nPoint()))
        best = &shape;
    }
  }
  return best;
}

void BM_LargestShapeDrawnThenLevelComplete(benchmark::State& state) {
  Game game;
  StartGameOnGameScreen(game.engine, UB_ASSET_DIR);
  game.Frames(90);
  const ShapeData* largest = LargestShape();
  if (!largest) {
    state.SkipWithError("no shape");
    return;
  }
  const ShapeData shape = *largest;
  // Its pack open, and a chest one shape from full: the longest of the sequence's cases.
  DataManager::UnlockPack(shape.packId);
  UserData& user = DataManager::Instance()->userData;
  user.currentChestProgress = DataManager::GetChestLevelExp(user.chestLevel) - DataManager::EXP_PER_NEW_SHAPE;
  ShowGameScreen(game.engine, {shape.packId, shape.shapeId});
  game.Frames(90);
  GameScreenController* screen = game.engine.FindRoot(kGameScene)->GetComponent<GameScreenController>();
  DrawProcessor& processor = *screen->drawProcessor;
  ComplexLineShape& board = *processor.shape;
  HintCalculator calculator;
  calculator.SetupShape(processor.shapeData);
  std::vector<int> path;
  if (processor.shapeData.shapeId != shape.shapeId || !calculator.CanGoByChain({}, path)) {
    state.SkipWithError("the largest shape did not load or has no solution");
    return;
  }
  auto dotScreen = [&](int dot) { return board.dotRoot->transform().TransformPoint(board.DotPos(dot)); };
  std::vector<double> drawing, sequence;
  for (auto _ : state) {
    // Drawing it: a finger moving along each edge in 8 frames.
    game.device.Press(0, dotScreen(path[0]));
    drawing.push_back(TimedFrame(game));
    for (size_t i = 1; i < path.size(); ++i) {
      for (int k = 1; k <= 8; ++k) {
        game.device.Move(0, Vec2::Lerp(dotScreen(path[i - 1]), dotScreen(path[i]), float(k) / 8));
        drawing.push_back(TimedFrame(game));
      }
    }
    game.device.Release(0, dotScreen(path.back()));
    drawing.push_back(TimedFrame(game));
    // The burst, the panel, the stars, the chest's flight and opening, the claim, the
    // coins and the count, until the next screen takes over.
    Ref<GameScreenController> ref(screen);
    InGameGameOver& over = *screen->uiController->gameOver;
    // The player claims the chest and then goes on (after the cup, when the pack is done).
    auto tapWhenShown = [&](const Ref<Button>& button, bool& tapped) {
      Button* b = button.Get();
      if (tapped || !b || !b->gameObject().activeInHierarchy() || b->transform().localScale().x < 0.99f) return;
      Vec2 corners[4];
      b->rectTransform().GetWorldCorners(corners);
      const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
      game.device.Press(1, centre);
      game.device.Release(1, centre);
      tapped = true;
    };
    bool claimed = false, played = false;
    for (int i = 0; i < 60 * 20 && ref.Get(); ++i) {
      tapWhenShown(over.claimBtn, claimed);
      if (ref.Get()) tapWhenShown(over.playBtn, played);
      sequence.push_back(TimedFrame(game));
    }
    if (!claimed || ref.Get()) state.SkipWithError("the sequence did not reach its end");
  }
  Report(state, "drawing the largest shape", drawing);
  Report(state, "its level-complete sequence", sequence);
  const char* sequenceCase = "?";
  for (const char* line : {"finish normal", "finish pack and not complete chest", "finish pack and complete chest",
                           "complete chest and in processing pack"})
    if (game.log.Contains(line)) sequenceCase = line;
  std::printf("largest shape: pack %d shape %d, %d dots, %d passes; the sequence: %s\n", shape.packId, shape.shapeId,
              shape.nPoint(), shape.PassCount(), sequenceCase);
}
BENCHMARK(BM_LargestShapeDrawnThenLevelComplete)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ub
