#pragma once
// A looping attention pulse: grow a little, bounce back, pause, again.
#include "framework/move_from_to.h"
#include "platform/tween.h"

namespace ub {

class TransformBaseScale : public Component {
 public:
  enum class ScaleState { Idle = 0, OnScale = 1 };
  ScaleState state = ScaleState::Idle;
  virtual void StartScale() {}
  virtual void StopScale() {}
};

class BubbleScale : public TransformBaseScale {
 public:
  float baseScale = 1;
  float pScale = 1.125f;
  float durationIn = 0.35f;
  float durationOut = 0.5f;
  float delay = 0.25f;
  bool ignoreTimeScale = false;
  bool playOnStart = false;
  Ref<MoveFromTo> light;  // optional shine that sweeps with each pulse

  void StartScale() override { StartScale(false); }
  void StartScale(bool delayAtFirst);
  void StopScale() override;

 protected:
  void Start() override {
    if (playOnStart) StartScale();
  }

 private:
  void ScaleBack();
  TweenRef tween_;
};

}  // namespace ub
