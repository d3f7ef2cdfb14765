#pragma once
// Plays clips on the device: one-shots that overlap, or the source's own clip, looped
// or not.
#include <memory>

#include "audio_clip.h"
#include "component.h"

namespace ub {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // Plays `clip`; a voice this source started before is stopped first.
  void Play();
  void Stop();

 protected:
  void OnDisable() override { Stop(); }

 private:
  uint64_t voice_ = 0;
};

}  // namespace ub
