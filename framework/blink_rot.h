#pragma once
// A gentle swing: the rotation follows a sine between two angles, smoothed.
#include "framework/sine_phase.h"

namespace ub {

class BlinkRot : public Component {
 public:
  enum class Type { RotZ = 0, RotY = 1, RotX = 2 };
  Type type = Type::RotZ;  // the UI turns about z only; other axes leave it unturned
  Ref<GameObject> target;  // default: this object
  Vec2 rangeRot{-10, 10};  // degrees
  float f_rot = 0.5f;
  float lastRot = 0;
  SinePhase phase;

  // Moves the wave so that it is at `rot` now.
  void ForceSetRotate(float rot);
  void StartBlinkAtRot(float rot) { lastRot = rot; }
  float cycleDuration() const;
  float centerRot() const { return (rangeRot.x + rangeRot.y) / 2; }

 protected:
  void Start() override { phase.Start(engine().random()); }
  void Update() override;
};

}  // namespace ub
