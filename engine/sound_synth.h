#pragma once
// The game's sounds, synthesised at start-up: soft sine tones with a quick attack and a
// gentle tail. Every clip starts and ends at silence and peaks at no more than 0.5, so
// the sound setting decides how loud they finally play.
#include <memory>
#include <vector>

#include "audio_clip.h"

namespace ub::SoundSynth {

constexpr float kMaxPeak = 0.5f;

// One short note per step of a rising major pentatonic scale: "connect_0", "connect_1"...
std::vector<std::shared_ptr<const AudioClip>> ConnectScale(int count = 8);
std::shared_ptr<const AudioClip> CompletionChord();  // "completion": bright major chord, arpeggiated
std::shared_ptr<const AudioClip> HintChime();        // "hint": two-note chime
std::shared_ptr<const AudioClip> CoinTick();         // "coin": short high tick
std::shared_ptr<const AudioClip> ChestPop();         // "chest": low pop and a sparkle
std::shared_ptr<const AudioClip> PackUnlocked();     // "pack_unlocked": rising three-note motif

}  // namespace ub::SoundSynth
