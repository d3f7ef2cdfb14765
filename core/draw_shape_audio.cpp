/*
 * Every sound passes through Play, which stays silent without a source or clip.
 */
#include "core/draw_shape_audio.h"

#include <algorithm>

#include "framework/audio_manager.h"

namespace ub {

void DrawShapeAudio::OnConnect(int numberDot) {
  // With no clips the clamp's upper bound would be -1, below 0.
  if (connectClip.empty()) return;
  Play(connectClip[size_t(std::clamp(numberDot, 0, int(connectClip.size()) - 1))]);
}

void DrawShapeAudio::Play(const ClipRef& clip) {
  if (AudioSource* source = audioSource.Get(); source && clip) AudioManager::PlaySound(*source, clip, true);
}

}  // namespace ub
