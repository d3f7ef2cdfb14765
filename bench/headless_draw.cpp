// CPU time of drawing one frame of the game screen in memory, as a headless screenshot
// does (draw list to pixels), at the reference size and on a narrow window. The first
// frame, which makes every picture's pixels, is reported apart from the median and worst
// of the frames after it.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/render/surface_renderer.h"
#include "scenes/app_start.h"

namespace ub {
namespace {

constexpr int kFrames = 60;

double ThreadCpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_DrawGameScreen(benchmark::State& state) {
  HeadlessDevice device;
  MemoryStore store;
  LogCapture log;
  Log::SetEcho(false);
  Engine engine(device, store, 1);
  const Int2 size{int(state.range(0)), int(state.range(1))};
  device.SetScreenSize(size);
  if (!StartGameOnGameScreen(engine, UB_ASSET_DIR)) {
    state.SkipWithError("no game screen");
    return;
  }
  for (int i = 0; i < 90; ++i) {
    device.Advance(1.0 / 60);
    engine.RunFrame();
  }
  SurfaceRenderer renderer(size);
  std::vector<double> frames;
  double first = 0;
  for (auto _ : state) {
    frames.clear();
    for (int i = 0; i <= kFrames; ++i) {
      const double start = ThreadCpuMillis();
      renderer.Draw(engine);
      const double took = ThreadCpuMillis() - start;
      if (i == 0) first = took;
      else frames.push_back(took);
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["first_ms"] = first;
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["worst_ms"] = frames.back();
}
BENCHMARK(BM_DrawGameScreen)->Args({720, 1280})->Args({400, 800})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ub
