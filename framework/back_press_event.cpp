/*
 * Polls the back key each frame and listens for right swipes, passing either on to its own pair of
 * listener lists. Both are ignored during a scene change, and both dispatches end by purging dead
 * listeners. Only the key has a cool-down.
 */
#include "framework/back_press_event.h"

namespace ub {

void BackPressEvent::Start() {
  delayRemain = 0;
  if (SwipeGesture* swipe = swipeGesture.Get()) swipe->AddSwipeRightListener(*this, &BackPressEvent::OnSwipeBack);
}

bool BackPressEvent::ChangingScene() const {
  const BaseSceneLoadManager* manager = sceneLoadManager.Get();
  return manager && manager->onChangingScene;
}

void BackPressEvent::Update() {
  if (delayRemain > 0) {
    // Unscaled time lets the cool-down run out even when the game's time scale is zero.
    delayRemain -= engine().time().unscaledDeltaTime;
  } else if (engine().backKeyDown() && !ChangingScene()) {
    OnBackPress();
    delayRemain = delayDuration;
  }
  swallowLength = int(onSwallowBackPressListener.Size());
  anyLength = int(onAnyBackPressAnyListener.Size());
}

void BackPressEvent::OnBackPress() {
  // Swallowing holds back only older swallowing listeners; the "any" list is called regardless.
  CallbackSwallow();
  CallbackAny();
  CleanBackPressListener();
}

void BackPressEvent::OnSwipeBack() {
  if (ChangingScene()) return;
  CallSwipeBackSwallow();
  CallSwipeBackAny();
  CleanSwipeBackListener();
}

void BackPressEvent::CleanBackPressListener() {
  Log::Info("BackPressEvent: Do Clean");
  onSwallowBackPressListener.Clean("BackPressEvent: clean swallow at ");
  onAnyBackPressAnyListener.Clean("BackPressEvent: clean any at ");
}

void BackPressEvent::CleanSwipeBackListener() {
  Log::Info("BackPressEvent: Do Clean swipe back");
  onSwallowSwipeBackListener.Clean("BackPressEvent: clean swallow swipe i = ");
  onAnySwipeBackListener.Clean("BackPressEvent: clean any swipe at ");
}

}  // namespace ub
