// How the dot and segment pools grow: the time to take n objects from an empty pool, per
// object. Flat per-object figures across n mean linear growth; the counters print the time
// per object, and the ratio to the smallest pool is what to watch.
#include <benchmark/benchmark.h>

#include "core/segment_generator.h"
#include "engine/headless/headless_device.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {
namespace {

struct Pools {
  Pools() : engine(device, store, 1) {
    GameObject& root = engine.CreateUIObject("canvas");
    root.AddComponent<Canvas>();
    generator = &root.AddChild("generator").AddComponent<SegmentGenerator>();
    generator->listPools = {{SegmentType::Normal, {}, {}, {}}};
  }
  HeadlessDevice device;
  MemoryStore store;
  Engine engine;
  SegmentGenerator* generator;
};

void BM_GrowDotPool(benchmark::State& state) {
  const int n = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto pools = std::make_unique<Pools>();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(&pools->generator->GenNewDot());
    state.PauseTiming();
    pools.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_dot"] = benchmark::Counter(double(n) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrowDotPool)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

// A board handing its objects back and the next board taking them: reuse, not growth.
void BM_ReuseHiddenSegments(benchmark::State& state) {
  const int n = int(state.range(0));
  Pools pools;
  std::vector<Segment*> lent;
  for (int i = 0; i < n; ++i) lent.push_back(&pools.generator->GenNewSegment(SegmentType::Normal));
  for (auto _ : state) {
    for (Segment* s : lent) s->gameObject().SetActive(false);
    for (Segment*& s : lent) s = &pools.generator->GenNewSegment(SegmentType::Normal);
  }
  if (pools.generator->listPools[0].pool.size() != size_t(n)) state.SkipWithError("the pool grew instead of lending");
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReuseHiddenSegments)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ub
