/*
 * Samples the pointer while it is pressed and on release, and CheckResult turns recent samples
 * into a speed and at most one direction. A blocked press or a detected swipe clears onTracking,
 * which silences further checks until the next press.
 */
#include "framework/swipe_gesture.h"

#include <cmath>

#include "platform/ui.h"

namespace ub {

void SwipeGesture::Update() {
  const Engine::PrimaryPointer& pointer = engine().primaryPointer();
  if (pointer.wentDown) {
    // Starts first because it sets onTracking, which the block test may then clear.
    StartTracking();
    // A stroke on the board is a drag of its own, never a swipe back.
    if (PressIsBlocked(pointer.position)) onTracking = false;
    UpdateTracking();
  } else if (pointer.held) {
    UpdateTracking();
    if (!detectSwipeOnlyAfterRelease) CheckResult();
  } else if (pointer.wentUp) {
    UpdateTracking();
    CheckResult();
  }
}

bool SwipeGesture::PressIsBlocked(Vec2 screen) const {
  std::vector<RaycastHit> hits = engine().eventSystem().RaycastAll(screen);
  if (hits.empty()) return false;
  return hits.back().object->GetComponentInParent<SwipeBlocker>() != nullptr;
}

void SwipeGesture::StartTracking() {
  onTracking = true;
  trackingPos.clear();
  trackingTime.clear();
}

void SwipeGesture::UpdateTracking() {
  trackingTime.push_back(engine().time().unscaledTime);
  trackingPos.push_back(engine().primaryPointer().position);
  // Both lists drop their oldest entry together, so one index means the same sample in each.
  if (trackingPos.size() > size_t(N_SAMPLE)) {
    trackingPos.erase(trackingPos.begin());
    trackingTime.erase(trackingTime.begin());
  }
}

void SwipeGesture::CheckResult() {
  if (!onTracking || trackingPos.size() < 2) return;
  const int n = int(trackingPos.size());
  const double tEnd = trackingTime[n - 1];
  int s = n - 2;
  for (int j = n - 3; j >= 0; --j) {
    if (tEnd - trackingTime[j] > SWIPE_TIME_THRESHOLD) {
      s = j + 1;
      break;
    }
  }
  const Vec2 d = trackingPos[n - 1] - trackingPos[s];
  const double dt = tEnd - trackingTime[s];
  if (!(dt > 0)) return;  // two samples of one instant give no speed
  const double speed = std::hypot(d.x, d.y) / dt;
  // Vertical swipes are measured against the width too: on a screen 1080 pixels wide, either kind
  // must exceed 1080 pixels a second.
  if (!(speed > SWIPE_WIDTH_RATE_THRESHOLD * float(engine().screenSize().x))) return;
  onTracking = false;
  // A tie counts as vertical: (50, 50) is a swipe up.
  if (std::fabs(d.x) > std::fabs(d.y)) {
    if (d.x > 0) OnSwipeRight();
    else OnSwipeLeft();
  } else {
    if (d.y > 0) OnSwipeUp();
    else OnSwipeDown();
  }
}

}  // namespace ub
