#pragma once
// Adds the playing voices together into the sound card's buffer. Not locked itself: the
// device calls every member with the audio device locked (Mix runs in the audio thread).
#include <cstdint>
#include <memory>
#include <vector>

#include "../audio_clip.h"

namespace ub {

class AudioMixer {
 public:
  AudioMixer(int sampleRate, int channels);

  uint64_t Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(uint64_t voice);
  // Fills `frames` frames of interleaved float samples, clamped to [-1, 1].
  void Mix(float* out, int frames);
  // Drops the voices that have ended. Called from the game's thread, so clips are never
  // freed in the audio thread.
  void RemoveFinished();
  size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    uint64_t id;
    std::shared_ptr<const AudioClip> clip;
    double position;  // in samples of the clip
    double step;      // clip samples per output frame
    float volume;
    bool loop;
    bool finished;
  };

  int sampleRate_, channels_;
  std::vector<Voice> voices_;
  std::vector<float> mono_;
  uint64_t nextId_ = 1;
};

}  // namespace ub
