/*
 * Resamples the playing voices to the device's rate, sums them into one mono buffer, clamps it and
 * copies it to each output channel. Play adds a voice with its own read position, Mix advances it
 * and only marks it finished, and RemoveFinished later erases it.
 */
#include "engine/sdl/audio_mixer.h"

#include <algorithm>

namespace ub {

AudioMixer::AudioMixer(int sampleRate, int channels)
    : sampleRate_(sampleRate > 0 ? sampleRate : 44100), channels_(std::max(channels, 1)) {
  mono_.reserve(8192);  // more than a callback asks for, so Mix does not allocate
}

uint64_t AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
  uint64_t id = nextId_++;
  // A 22050 Hz clip on a 44100 Hz device steps 0.5, so every second output frame falls halfway
  // between two samples.
  double step = double(clip->sampleRate) / sampleRate_;
  voices_.push_back({id, std::move(clip), 0.0, step, std::max(volume, 0.f), loop, false});
  return id;
}

void AudioMixer::Stop(uint64_t voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::RemoveFinished() {
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  mono_.assign(size_t(frames), 0.f);
  for (Voice& v : voices_) {
    const std::vector<float>& s = v.clip->samples;
    const double size = double(s.size());
    for (int i = 0; i < frames && !v.finished; ++i) {
      size_t k = size_t(v.position);
      double t = v.position - double(k);
      // The sample after the last is the first again when looping, else silence.
      float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.f);
      mono_[size_t(i)] += v.volume * float(s[k] + (next - s[k]) * t);
      v.position += v.step;
      if (v.position >= size) {
        // The step may exceed a short clip, so whole lengths are removed: at size 100, position
        // 250 becomes 50.
        if (v.loop) v.position -= size * double(size_t(v.position / size));
        else v.finished = true;
      }
    }
  }
  for (int i = 0; i < frames; ++i) {
    float m = std::clamp(mono_[size_t(i)], -1.f, 1.f);
    for (int c = 0; c < channels_; ++c) out[size_t(i) * channels_ + c] = m;
  }
}

}  // namespace ub
