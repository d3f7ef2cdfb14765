// Frames of a list of 10 000 rows (two pictures and a label a row) scrolled by flings
// through its whole length, headless: the median and worst frame, and how many cells are
// alive, which stays at what fits the view whatever the length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/headless/headless_device.h"
#include "framework/end_less_scroller.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {
namespace {

struct LongList {
  explicit LongList(int rows) : engine(device, store, 1) {
    GameObject& root = engine.CreateUIObject("canvas");
    root.AddComponent<Canvas>();
    GameObject& view = root.AddChild("Viewport");
    view.rectTransform()->SetSizeDelta({720, 1000});
    view.AddComponent<Image>().color = Color::Clear();
    view.AddComponent<RectMask2D>();
    GameObject& content = view.AddChild("Content");
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    content.rectTransform()->SetPivot({0.5f, 1});
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = content;
    scroller = &view.AddComponent<EndLessScroller>();
    scroller->cellRoot = content;
    scroller->contentRoot = content;
    scroller->scrollRect = *scroll;
    scroller->cellHeight = 330;
    SpriteRef circle = engine.sprites().Get(SpriteId::Circle);
    scroller->cellPrefab = [circle](GameObject& parent) -> EndLessScrollCell& {
      GameObject& cell = parent.AddChild("Cell");
      cell.rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
      cell.rectTransform()->SetSizeDelta({720, 330});
      for (float x : {-170.f, 170.f}) {
        GameObject& icon = cell.AddChild("Icon");
        icon.rectTransform()->SetSizeDelta({300, 300});
        icon.rectTransform()->SetAnchoredPosition({x, 0});
        icon.AddComponent<Image>().sprite = circle;
        GameObject& label = icon.AddChild("Label");
        label.rectTransform()->SetSizeDelta({200, 60});
        label.AddComponent<Text>().text = "42";
      }
      return cell.AddComponent<EndLessScrollCell>();
    };
    scroller->SetNCell(rows);
    Frame();
  }
  void Frame() {
    device.Advance(1.0 / 60);
    engine.RunFrame();
  }
  HeadlessDevice device;
  MemoryStore store;
  Engine engine;
  ScrollRect* scroll = nullptr;
  EndLessScroller* scroller = nullptr;
};

void BM_FlingThroughTenThousandRows(benchmark::State& state) {
  LongList list(10'000);
  std::vector<double> frames;
  size_t mostCells = 0;
  for (auto _ : state) {
    // Keeps a fast fling going down the list, and starts again at the top at the end.
    if (list.scroll->verticalNormalizedPosition() <= 0) list.scroll->SetVerticalNormalizedPosition(1);
    list.scroll->velocity = {0, 20'000};
    const auto start = std::chrono::steady_clock::now();
    list.Frame();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    mostCells = std::max(mostCells, list.scroller->poolCell.size());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_frame_us"] = frames[frames.size() / 2];
  state.counters["worst_frame_us"] = frames.back();
  state.counters["live_cells"] = double(mostCells);
}
BENCHMARK(BM_FlingThroughTenThousandRows)->Iterations(3000);

}  // namespace
}  // namespace ub
