// Per-frame cost of the UI: the draw list, a ray cast and a whole headless frame, for a
// tree about the size of a busy screen (a board of dots and segments with panels).
#include <benchmark/benchmark.h>

#include "engine/headless/headless_device.h"
#include "engine/ui/ui_draw_builder.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {
namespace {

struct BusyScreen {
  explicit BusyScreen(int elements) : engine(device, store, 1) {
    GameObject& root = engine.CreateUIObject("canvas");
    root.AddComponent<Canvas>();
    for (int i = 0; i < elements; ++i) {
      GameObject& o = root.AddChild("e" + std::to_string(i));
      o.rectTransform()->SetSizeDelta({40, 40});
      o.rectTransform()->SetAnchoredPosition({float(i % 17) * 40 - 340, float(i / 17) * 40 - 600});
      o.transform().SetLocalRotation(float(i % 7) * 10);
      o.AddComponent<Image>().sprite = engine.sprites().Get(SpriteId::Circle);
    }
    device.Advance(1.0 / 60);
    engine.RunFrame();
  }
  HeadlessDevice device;
  MemoryStore store;
  Engine engine;
};

void BM_BuildDrawList(benchmark::State& state) {
  BusyScreen screen(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BuildDrawList(screen.engine));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildDrawList)->Arg(100)->Arg(500);

void BM_RaycastAll(benchmark::State& state) {
  BusyScreen screen(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(screen.engine.eventSystem().RaycastAll({360, 640}));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaycastAll)->Arg(100)->Arg(500);

// A frame with a drag event but no drawing: the cost a finger adds to the logic.
void BM_FrameWithDrag(benchmark::State& state) {
  BusyScreen screen(int(state.range(0)));
  screen.device.Press(0, {360, 640});
  float x = 360;
  for (auto _ : state) {
    x = x > 700 ? 20 : x + 3;
    screen.device.Move(0, {x, 640});
    screen.device.Advance(1.0 / 60);
    screen.engine.RunFrame();
  }
}
BENCHMARK(BM_FrameWithDrag)->Arg(100)->Arg(500);

}  // namespace
}  // namespace ub
