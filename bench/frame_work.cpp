// CPU time of the game's own work in one frame, headless and without drawing: the menu,
// the menu's grid of a pack of 10 000 shapes while it scrolls, and the game screen with
// the settings popup open. Median and worst of 600 frames.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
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

// Counts the calling thread's CPU time only: waiting, preemption and work on other threads are not
// in the figures.
double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The engine is declared last because members are built in order and its constructor takes the
// device and the store; it is also destroyed first.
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

// Times RunFrame alone, with the clock advance left outside. Frames are cleared per iteration, so
// the figures come from the last one; the benchmarks here ask for a single iteration. With 600
// samples the median is the one at index 300.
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
  // The pointer stays valid because only this pack's completed list grows later, not listPacks
  // itself.
  for (PackState& p : DataManager::Instance()->userData.listPacks)
    if (p.packId == 1) packState = &p;
  // An empty shape list must stop here, since the modulo below would divide by zero.
  if (!root || !pack || pack->shapeDatas.empty() || !packState) {
    state.SkipWithError("no menu or no first pack");
    return;
  }
  // A copy, because the pack's own list is cleared next and refilled from it.
  const std::vector<ShapeData> shipped = pack->shapeDatas;
  pack->shapeDatas.clear();
  for (int i = 0; i < kShapes; ++i) {
    ShapeData shape = shipped[size_t(i) % shipped.size()];
    // Gives each repeated shape its own id, 100000 to 109999, so completion applies to single
    // copies: ids up to 104999 are marked completed.
    shape.shapeId = 100000 + i;
    pack->shapeDatas.push_back(shape);
    if (i < kShapes / 2) packState->listCompletedShape.push_back(shape.shapeId);
  }
  MenuController& menu = *root->GetComponent<MenuController>();
  // Selected only after the pack has grown, and then given a second of game time to settle before
  // measuring.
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
      // Y points up, so adding to it raises the content and moves the view down the list. The move
      // is made before the clock starts; the timed frame does the work that follows from it.
      scroll.SetContentAnchoredPosition(content.anchoredPosition() + Vec2{0, 150});
      game.device.Advance(1.0 / 60);
      const double start = ThreadCpuMicros();
      game.engine.RunFrame();
      frames.push_back(ThreadCpuMicros() - start);
      int live = 0;
      // Counts pool cells that exist and are active, whereas cells_made below is the size of the
      // whole pool, idle cells included.
      for (const Ref<EndLessScrollCell>& cell : grid.poolCell) live += cell && cell->gameObject().activeSelf();
      liveMost = std::max(liveMost, live);
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["worst_us"] = frames.back();
  state.counters["live_cells_most"] = liveMost;
  state.counters["cells_made"] = double(grid.poolCell.size());
  // Shows how far the scroll travelled, so a run that never moved can be told apart.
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
  // Half a second passes after the click, so the frames in which the popup starts to open are not
  // measured.
  game.Frames(30);
  Measure(state, game);
}
BENCHMARK(BM_GameScreenWithPopupFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ub
