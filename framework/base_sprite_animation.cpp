/*
 * Steps through a list of frame ids on a countdown and shows the sprite each id picks from
 * listSprite. A from-to range is first turned into such a list, so playback handles only lists.
 * curIdInList is a position in listFrameIds, not a sprite index.
 */
#include "framework/base_sprite_animation.h"

#include <algorithm>

namespace ub {
namespace {
// A frame of no length would never let the clock catch up.
constexpr float kShortestFrame = 1.f / 240;
}  // namespace

void BaseSpriteAnimation::Start() {
  ConvertToList();
  timeRemain = DurationAt(0);
}

void BaseSpriteAnimation::ConvertToList() {
  // A range of 3 to 5 becomes 3, 4, 5, and a start above the end gives an empty list. Switching
  // the type keeps a later call from rebuilding it.
  if (aniType == AniType::FromTo) {
    aniType = AniType::ListId;
    listFrameIds.clear();
    for (int i = startId; i <= endId; ++i) listFrameIds.push_back(i);
  }
  if (listFrameDuration.size() < listFrameIds.size()) listFrameDuration.assign(listFrameIds.size(), frameDuration);
}

float BaseSpriteAnimation::DurationAt(int index) const {
  const float d = index >= 0 && size_t(index) < listFrameDuration.size() ? listFrameDuration[size_t(index)] : frameDuration;
  return std::max(d, kShortestFrame);
}

void BaseSpriteAnimation::ShowFrame(int indexInList) {
  if (indexInList < 0 || size_t(indexInList) >= listFrameIds.size()) return;
  const int sprite = listFrameIds[size_t(indexInList)];
  if (sprite >= 0 && size_t(sprite) < listSprite.size()) UpdateRenderer(listSprite[size_t(sprite)]);
}

void BaseSpriteAnimation::StartAnimation(int pStartId, int pEndId, float pDuration, bool loop, int startIdInList) {
  aniType = AniType::FromTo;
  startId = pStartId;
  endId = pEndId;
  frameDuration = pDuration;
  // Emptied so that ConvertToList refills it with the new frameDuration; a list that was long
  // enough would be kept.
  listFrameDuration.clear();
  isLoop = loop;
  ConvertToList();
  if (listFrameIds.empty()) {  // an empty range has nothing to play
    state = AniState::Idle;
    return;
  }
  state = AniState::Running;
  curIdInList = std::clamp(startIdInList, 0, int(listFrameIds.size()) - 1);
  ShowFrame(curIdInList);
}

void BaseSpriteAnimation::UpdateFrame() {
  const int n = int(listFrameIds.size());
  if (n == 0) {
    state = AniState::Idle;
    return;
  }
  timeRemain -= engine().time().deltaTime;
  if (timeRemain >= 0) return;
  // The overshoot carries over: 0.02 left less a delta of 0.05, plus a duration of 0.1, leaves
  // 0.07. Each call advances one frame at most.
  timeRemain += DurationAt(curIdInList);
  curIdInList = (curIdInList + 1) % n;
  if (curIdInList != 0) {
    ShowFrame(curIdInList);
    return;
  }
  OnEndLoop();
  if (isLoop) {
    ShowFrame(0);
  } else {
    state = AniState::Idle;
    curIdInList = n - 1;  // the last frame stays shown
  }
}

void BaseSpriteAnimation::OnEndLoop() {
  OnEndLoopListener.Raise();
  if (!isLoop) OnEndAnimationListener.Raise();
}

// Takes an index into listSprite directly and leaves the playback position alone.
void BaseSpriteAnimation::SetCurrendIdex(int i) {
  if (i >= 0 && size_t(i) < listSprite.size()) UpdateRenderer(listSprite[size_t(i)]);
}

void BaseSpriteAnimation::ResetToFirstFrame() {
  curIdInList = 0;
  timeRemain = DurationAt(0);
  ShowFrame(0);
}

}  // namespace ub
