/*
 * Each getter fills its own empty slot from SoundSynth and returns a reference to it, valid as
 * long as the library lives.
 */
#include "engine/sound_library.h"

#include "engine/sound_synth.h"

namespace ub {
namespace {

// A null slot means not made yet; make runs only then, and its result stays in the caller's
// member.
template <class Make>
const ClipRef& Once(ClipRef& slot, Make make) {
  if (!slot) slot = make();
  return slot;
}

}  // namespace

const std::vector<ClipRef>& SoundLibrary::Connect() {
  if (connect_.empty()) connect_ = SoundSynth::ConnectScale();
  return connect_;
}

const ClipRef& SoundLibrary::Completion() { return Once(completion_, SoundSynth::CompletionChord); }
const ClipRef& SoundLibrary::Hint() { return Once(hint_, SoundSynth::HintChime); }
const ClipRef& SoundLibrary::Coin() { return Once(coin_, SoundSynth::CoinTick); }
const ClipRef& SoundLibrary::Chest() { return Once(chest_, SoundSynth::ChestPop); }
const ClipRef& SoundLibrary::PackUnlocked() { return Once(packUnlocked_, SoundSynth::PackUnlocked); }

}  // namespace ub
