/*
 * Plays a clip on the wired source, doing nothing when either is missing.
 */
#include "game/in_game_game_over_audio.h"

#include "framework/audio_manager.h"

namespace ub {

void InGameGameOverAudio::Play(const std::shared_ptr<const AudioClip>& clip) const {
  if (AudioSource* s = source.Get(); s && clip) AudioManager::PlaySound(*s, clip, true);
}

}  // namespace ub
