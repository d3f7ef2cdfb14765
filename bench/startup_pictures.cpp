// Start-up cost of the procedural pictures and sounds, drawn once per run.
#include <benchmark/benchmark.h>

#include "engine/procedural_sprites.h"
#include "engine/promo_pictures.h"
#include "engine/sound_synth.h"

namespace ub {
namespace {

void BM_AllSprites128(benchmark::State& state) {
  for (auto _ : state)
    for (SpriteId id : AllSpriteIds()) benchmark::DoNotOptimize(DrawSprite(id, 128));
}
BENCHMARK(BM_AllSprites128)->Unit(benchmark::kMillisecond);

// The promotion list's pictures: a banner and an icon for each of six apps, at the size
// the popup draws them.
void BM_PromoPictures(benchmark::State& state) {
  for (auto _ : state)
    for (int motif = 0; motif < 6; ++motif) {
      benchmark::DoNotOptimize(PromoPictures::Banner(motif, 660, 330, {0.4f, 0.5f, 0.9f, 1}, {0.2f, 0.3f, 0.5f, 1}));
      benchmark::DoNotOptimize(PromoPictures::Icon(motif, 165));
    }
}
BENCHMARK(BM_PromoPictures)->Unit(benchmark::kMillisecond);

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
