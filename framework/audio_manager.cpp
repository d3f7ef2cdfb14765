/*
 * Keeps one sound flag on the live instance, mirrored in the key-value store, and lets playback
 * through only while it is set. The static methods reach the flag through LiveInstance, so without
 * an instance they log an error and play or store nothing.
 */
#include "framework/audio_manager.h"

namespace ub {
namespace {

AudioManager* LiveInstance() {
  AudioManager* manager = AudioManager::Instance();
  if (!manager) Log::Error("AudioManager: no instance");
  return manager;
}

}  // namespace

void AudioManager::Awake() {
  // The claim comes first because LoadSoundSetting writes to the live instance, not to this
  // object; one that fails to claim leaves the setting alone.
  if (!ClaimInstance(true)) return;
  LoadSoundSetting();
}

void AudioManager::LoadSoundSetting() {
  AudioManager* manager = LiveInstance();
  if (!manager) return;
  const KeyValueStore& store = manager->engine().store();
  // A string under the key reads as 0 here, so it counts as off like any other non-1.
  manager->isSoundOn = !store.HasKey(AUDIO_ON_OFF_KEY) || store.GetInt(AUDIO_ON_OFF_KEY, 0) == 1;
}

void AudioManager::SetSound(bool on) {
  AudioManager* manager = LiveInstance();
  if (!manager) return;
  manager->isSoundOn = on;
  KeyValueStore& store = manager->engine().store();
  store.SetInt(AUDIO_ON_OFF_KEY, on ? 1 : 0);
  store.Save();
}

void AudioManager::TurnOnSound() { SetSound(true); }

void AudioManager::TurnOffSound() { SetSound(false); }

bool AudioManager::CanPlay() {
  AudioManager* manager = LiveInstance();
  return manager && manager->isSoundOn;
}

void AudioManager::PlaySound(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool isOneShot) {
  if (!clip || !CanPlay()) return;
  if (isOneShot) {
    source.PlayOneShot(std::move(clip));
    return;
  }
  PlayLooped(source, std::move(clip));
}

void AudioManager::PlayLooped(AudioSource& source, std::shared_ptr<const AudioClip> clip) {
  source.clip = std::move(clip);
  source.loop = true;
  source.Play();
}

void AudioManager::PlaySound(AudioSource& source, bool isLoop) {
  if (!CanPlay()) return;
  // Written only once the sound check has passed, so a refused call leaves the source's looping as
  // it was.
  source.loop = isLoop;
  source.Play();
}

}  // namespace ub
