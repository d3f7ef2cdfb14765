#include "engine/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ub::SoundSynth {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRelease = 0.02;  // every tone fades out over its last 20 ms

// One sine voice. Its envelope rises over `attack`, decays exponentially with time
// constant `decay`, and is faded to silence by `length`, so nothing clicks.
struct Tone {
  double start = 0;  // seconds into the clip
  double length = 0.3;
  double freq = 440;
  double endFreq = 0;  // glides exponentially to this by the end; 0 = steady
  float amp = 1;
  double attack = 0.005;
  double decay = 0.1;
  float second = 0, third = 0;  // harmonic levels relative to the fundamental
};

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

double Envelope(const Tone& tone, double t) {
  if (t <= 0 || t >= tone.length) return 0;
  double level;
  if (t < tone.attack) {
    const double s = std::sin(0.5 * 3.141592653589793 * t / tone.attack);
    level = s * s;
  } else {
    level = std::exp(-(t - tone.attack) / tone.decay);
  }
  const double left = tone.length - t;
  if (left < kRelease) level *= 0.5 - 0.5 * std::cos(3.141592653589793 * left / kRelease);
  return level;
}

void Mix(std::vector<float>& out, const Tone& tone) {
  const size_t first = size_t(std::ceil(tone.start * kRate));
  const size_t count = size_t(tone.length * kRate);
  const double glide = tone.endFreq > 0 ? std::log(tone.endFreq / tone.freq) / tone.length : 0;
  double phase = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double wave = std::sin(phase) + tone.second * std::sin(2 * phase) + tone.third * std::sin(3 * phase);
    out[first + i] += float(tone.amp * Envelope(tone, t) * wave);
    phase += kTwoPi * tone.freq * std::exp(glide * t) / kRate;
  }
}

// Renders the tones and scales the mix so its loudest sample is exactly `peak`.
std::shared_ptr<const AudioClip> Render(std::string name, const std::vector<Tone>& tones, float peak) {
  double end = 0;
  for (const Tone& tone : tones) end = std::max(end, tone.start + tone.length);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kRate;
  // One extra sample so the clip always closes on silence.
  clip->samples.assign(size_t(std::ceil(end * kRate)) + 1, 0.f);
  for (const Tone& tone : tones) Mix(clip->samples, tone);
  float loudest = 0;
  for (float s : clip->samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0) {
    const float gain = std::min(peak, kMaxPeak) / loudest;
    for (float& s : clip->samples) s *= gain;
  }
  return clip;
}

}  // namespace

std::vector<std::shared_ptr<const AudioClip>> ConnectScale(int count) {
  static constexpr int kPentatonic[] = {0, 2, 4, 7, 9};  // major pentatonic steps
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (int i = 0; i < count; ++i) {
    const int semis = 3 + 12 * (i / 5) + kPentatonic[i % 5];  // from C5 upwards
    Tone tone{.length = 0.32, .freq = Note(semis), .attack = 0.006, .decay = 0.09, .second = 0.12f};
    clips.push_back(Render("connect_" + std::to_string(i), {tone}, 0.3f));
  }
  return clips;
}

std::shared_ptr<const AudioClip> CompletionChord() {
  std::vector<Tone> tones;
  const int chord[] = {3, 7, 10, 15, 19};  // C5 E5 G5 C6 E6
  for (int i = 0; i < 5; ++i) {
    const double start = i * 0.07;
    tones.push_back({.start = start, .length = 1.3 - start, .freq = Note(chord[i]), .amp = 1.f - i * 0.08f,
                     .attack = 0.008, .decay = 0.35, .second = 0.2f, .third = 0.08f});
  }
  return Render("completion", tones, 0.4f);
}

std::shared_ptr<const AudioClip> HintChime() {
  const Tone low{.length = 0.7, .freq = Note(10), .attack = 0.004, .decay = 0.18, .second = 0.25f};  // G5
  Tone high = low;
  high.start = 0.16;
  high.freq = Note(19);  // E6
  return Render("hint", {low, high}, 0.3f);
}

std::shared_ptr<const AudioClip> CoinTick() {
  const Tone tick{.length = 0.07, .freq = 3200, .attack = 0.001, .decay = 0.014, .second = 0.15f};
  return Render("coin", {tick}, 0.25f);
}

std::shared_ptr<const AudioClip> ChestPop() {
  std::vector<Tone> tones;
  tones.push_back({.length = 0.16, .freq = 210, .endFreq = 70, .attack = 0.003, .decay = 0.045, .second = 0.3f});
  // The sparkle: quick, quiet high notes just after the pop.
  const int sparkle[] = {27, 34, 31, 39};  // C7 G7 E7 C8
  for (int i = 0; i < 4; ++i) {
    tones.push_back({.start = 0.07 + i * 0.05, .length = 0.3, .freq = Note(sparkle[i]), .amp = 0.28f,
                     .attack = 0.002, .decay = 0.06});
  }
  return Render("chest", tones, 0.4f);
}

std::shared_ptr<const AudioClip> PackUnlocked() {
  std::vector<Tone> tones;
  const int motif[] = {10, 15, 19};  // G5 C6 E6
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    tones.push_back({.start = i * 0.13, .length = last ? 0.9 : 0.35, .freq = Note(motif[i]),
                     .attack = 0.006, .decay = last ? 0.3 : 0.12, .second = 0.18f, .third = 0.05f});
  }
  return Render("pack_unlocked", tones, 0.35f);
}

}  // namespace ub::SoundSynth
