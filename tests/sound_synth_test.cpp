#include "engine/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ub {
namespace {

// Pitch from zero crossings over the part of the clip that is clearly sounding.
double EstimatePitch(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  int crossings = 0;
  size_t first = 0, last = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    if (std::abs(clip.samples[i]) < peak * 0.05f && crossings == 0) continue;
    if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) / 2.0 * clip.sampleRate / double(last - first);
}

std::vector<std::shared_ptr<const AudioClip>> AllClips() {
  auto clips = SoundSynth::ConnectScale();
  for (auto clip : {SoundSynth::CompletionChord(), SoundSynth::HintChime(), SoundSynth::CoinTick(),
                    SoundSynth::ChestPop(), SoundSynth::PackUnlocked()}) {
    clips.push_back(clip);
  }
  return clips;
}

TEST(SoundSynthTest, EveryClipIsQuietShortAndFreeOfClicks) {
  for (const auto& clip : AllClips()) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name);
    EXPECT_FALSE(clip->name.empty());
    ASSERT_FALSE(clip->samples.empty());
    EXPECT_GT(clip->Seconds(), 0.03);
    EXPECT_LT(clip->Seconds(), 2.0);
    EXPECT_NEAR(clip->samples.front(), 0, 1e-3);
    EXPECT_NEAR(clip->samples.back(), 0, 1e-3);
    float peak = 0, jump = 0;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
      peak = std::max(peak, std::abs(clip->samples[i]));
      if (i > 0) jump = std::max(jump, std::abs(clip->samples[i] - clip->samples[i - 1]));
    }
    EXPECT_LE(peak, SoundSynth::kMaxPeak);
    EXPECT_GT(peak, 0.1f) << "audible";
    // A click is a step no smooth tone at these pitches and levels would make.
    EXPECT_LT(jump, 0.25f);
  }
}

TEST(SoundSynthTest, ConnectNotesRiseStepByStep) {
  const auto notes = SoundSynth::ConnectScale(10);
  ASSERT_EQ(notes.size(), 10u);
  double previous = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i]->name, "connect_" + std::to_string(i));
    const double pitch = EstimatePitch(*notes[i]);
    // Pentatonic steps are two or three semitones: 12 % to 19 % higher each time.
    if (i > 0) {
      EXPECT_GT(pitch / previous, 1.10) << "note " << i;
      EXPECT_LT(pitch / previous, 1.22) << "note " << i;
    }
    previous = pitch;
  }
  // After five steps the scale has climbed an octave.
  EXPECT_NEAR(EstimatePitch(*notes[5]) / EstimatePitch(*notes[0]), 2.0, 0.03);
  EXPECT_TRUE(SoundSynth::ConnectScale(0).empty());
}

}  // namespace
}  // namespace ub
