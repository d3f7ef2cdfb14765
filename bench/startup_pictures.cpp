// Start-up cost of the procedural pictures and sounds, drawn once per run.
#include <benchmark/benchmark.h>

#include "engine/procedural_sprites.h"
#include "engine/sound_synth.h"

namespace ub {
namespace {

void BM_AllSprites128(benchmark::State& state) {
  for (auto _ : state)
    for (SpriteId id : AllSpriteIds()) benchmark::DoNotOptimize(DrawSprite(id, 128));
}
BENCHMARK(BM_AllSprites128)->Unit(benchmark::kMillisecond);

void BM_AllSounds(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SoundSynth::ConnectScale());
    benchmark::DoNotOptimize(SoundSynth::CompletionChord());
    benchmark::DoNotOptimize(SoundSynth::HintChime());
    benchmark::DoNotOptimize(SoundSynth::CoinTick());
    benchmark::DoNotOptimize(SoundSynth::ChestPop());
    benchmark::DoNotOptimize(SoundSynth::PackUnlocked());
  }
}
BENCHMARK(BM_AllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ub
