#include "game/in_game_game_over_audio.h"

#include "framework/audio_manager.h"

namespace ub {

void InGameGameOverAudio::PlayCoinCollect() const {
  if (AudioSource* s = source.Get(); s && coinCollectSE) AudioManager::PlaySound(*s, coinCollectSE, true);
}

}  // namespace ub
