#pragma once
// Fast swipes of the primary pointer in four directions, one per press.
#include <vector>

#include "platform/engine.h"

namespace ub {

// On an element (and so on its children) where a press must never start a swipe: the
// drawing area, whose strokes are drags of their own.
class SwipeBlocker : public Component {};

class SwipeGesture : public Component {
 public:
  static constexpr float SWIPE_WIDTH_RATE_THRESHOLD = 1;  // screen widths per second
  static constexpr float SWIPE_TIME_THRESHOLD = 0.1f;     // seconds
  static constexpr int N_SAMPLE = 30;

  Listeners<> OnSwipeUpListener, OnSwipeDownListener, OnSwipeLeftListener, OnSwipeRightListener;
  std::vector<Vec2> trackingPos;     // screen pixels, oldest first
  std::vector<double> trackingTime;  // real seconds since start
  bool onTracking = false;
  bool detectSwipeOnlyAfterRelease = false;

  template <class C, class M> void AddSwipeUpListener(C& o, M m) { OnSwipeUpListener.Add(o, m); }
  template <class C, class M> void AddSwipeDownListener(C& o, M m) { OnSwipeDownListener.Add(o, m); }
  template <class C, class M> void AddSwipeLeftListener(C& o, M m) { OnSwipeLeftListener.Add(o, m); }
  template <class C, class M> void AddSwipeRightListener(C& o, M m) { OnSwipeRightListener.Add(o, m); }

  void OnSwipeUp() { OnSwipeUpListener.Raise(); }
  void OnSwipeDown() { OnSwipeDownListener.Raise(); }
  void OnSwipeLeft() { OnSwipeLeftListener.Raise(); }
  void OnSwipeRight() { OnSwipeRightListener.Raise(); }

  void StartTracking();
  void UpdateTracking();
  void CheckResult();

 protected:
  void Update() override;

 private:
  // Whether a press at this point lands on an element under a SwipeBlocker.
  bool PressIsBlocked(Vec2 screen) const;
};

}  // namespace ub
