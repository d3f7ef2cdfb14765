#include "framework/blink_rot.h"

#include <algorithm>

namespace ub {

void BlinkRot::Update() {
  const float r = LerpFloat(rangeRot.x, rangeRot.y, phase.P(engine().time().time, f_rot));
  lastRot = LerpFloat(lastRot, r, 0.125f);
  GameObject* t = target ? target.Get() : &gameObject();
  if (t) t->transform().SetLocalRotation(type == Type::RotZ ? lastRot : 0);
}

void BlinkRot::ForceSetRotate(float rot) {
  const float span = rangeRot.y - rangeRot.x;
  // An empty range has its wave anywhere; an angle outside the range is taken at the
  // nearer end, since asin is not defined past [-1, 1].
  const float ratio = span != 0 ? (rot - rangeRot.x) / span : 0.5f;
  const float x = std::clamp(ratio * 2 - 1, -1.f, 1.f);
  phase.phi0 = float(std::asin(x) - engine().time().time * double(f_rot) * 2 * std::numbers::pi);
}

float BlinkRot::cycleDuration() const { return 1 / std::max(0.1f, f_rot); }

}  // namespace ub
