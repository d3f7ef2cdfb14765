// CPU time of the game's own work in one frame, headless and without drawing: the menu,
// and the game screen with the settings popup open. Median and worst of 600 frames.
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

}  // namespace
}  // namespace ub
