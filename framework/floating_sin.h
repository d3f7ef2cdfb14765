#pragma once
// A slow float along one axis about a rest position.
#include "framework/base_moving_actor.h"
#include "framework/sine_phase.h"

namespace ub {

class FloatingSin : public BaseMovingActor {
 public:
  enum class Type { MoveY = 0, MoveX = 1, MoveZ = 2 };
  Type type = Type::MoveY;
  Ref<GameObject> target;  // default: this object
  float neoPos = 0;        // the rest position on the axis
  float amplitude = 0.1f;
  float f = 0.5f;
  SinePhase phase;

 protected:
  void Start() override { phase.Start(engine().random()); }
  void Update() override;
};

class UIWaveMove : public Component {
 public:
  Ref<GameObject> target;  // a UI object
  float y0 = 0;
  float amplitude = 10;
  float frequency = 1;
  SinePhase phase;

 protected:
  void Start() override { phase.Start(engine().random()); }
  void Update() override;
};

// Turns steadily about z.
class UIRotate : public Component {
 public:
  float velocity = 120;  // degrees per second
  bool randomRotateAtStart = true;
  float curRotate = 0;
  void ResetRotation(float rot) { curRotate = rot; }

 protected:
  void Start() override;
  void Update() override;
};

// Copies another transform's local placement every frame.
class CopyLocalTransform : public Component {
 public:
  Ref<GameObject> target;

 protected:
  void Update() override;
};

}  // namespace ub
