/*
 * Starts sounds only while the component is active and enabled; the voice of the source's own clip
 * is remembered so that Stop can end it.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace ub {

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
  if (!isActiveAndEnabled() || !c) return;
  engine().device().PlayClip(std::move(c), volume * volumeScale, false);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip) return;
  Stop();
  voice_ = engine().device().PlayClip(clip, volume, loop);
}

void AudioSource::Stop() {
  if (voice_) engine().device().StopVoice(voice_);
  voice_ = 0;
}

}  // namespace ub
