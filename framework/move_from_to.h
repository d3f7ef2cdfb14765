#pragma once
// A tweened move between two local positions, once or looping, in real time.
#include "framework/base_moving_actor.h"
#include "platform/tween.h"

namespace ub {

class MoveFromTo : public BaseMovingActor {
 public:
  Ref<GameObject> target;  // default: this object
  bool isMoveAtAwake = false;
  bool isLoop = false;
  Vec3 posFrom{}, posTo{};
  float duration = 1;
  float delay = 0;
  bool randomDelay = false;
  Ease easeType = Ease::InOutSine;
  TweenRef tween;

  void StartMove(float pDuration, bool delayAtFirst, float ratioDelayFirst);
  void StartMove(bool loop);
  void StartMove() override { StartMove(duration, false, 1); }
  void StopMove() override;

 protected:
  void Start() override;

 private:
  GameObject* Target() { return target ? target.Get() : &gameObject(); }
};

}  // namespace ub
