/*
 * These components each rewrite a local placement every frame: FloatingSin and UIWaveMove from a
 * sine phase, UIRotate from elapsed time, and CopyLocalTransform from another object. Whatever
 * else sets the same values between frames is overwritten.
 */
#include "framework/floating_sin.h"

namespace ub {

void FloatingSin::Update() {
  GameObject* t = target ? target.Get() : &gameObject();
  if (!t) return;
  const float v = neoPos + amplitude * phase.S(engine().time().time, f);
  Vec3 own = transform().localPosition();
  Vec3 p = t->transform().localPosition();
  switch (type) {
    // Without a separate target, each frame covers 8% of the gap to v: from 0 towards a steady 1
    // it goes to 0.08, then 0.1536.
    case Type::MoveY: p.y = LerpFloat(own.y, v, 0.08f); break;
    case Type::MoveX: p.x = LerpFloat(own.x, v, 0.08f); break;
    case Type::MoveZ: p.z = LerpFloat(own.z, v, 0.08f); break;
  }
  t->transform().SetLocalPosition(p);
}

void UIWaveMove::Update() {
  GameObject* t = target.Get();
  RectTransform* rt = t ? t->rectTransform() : nullptr;
  if (!rt) return;
  rt->SetAnchoredPosition({rt->anchoredPosition().x, y0 + amplitude * phase.S(engine().time().time, frequency)});
}

void UIRotate::Start() {
  // This replaces any curRotate set before Start.
  if (randomRotateAtStart) curRotate = float(engine().random().Range(0, 360));
}

void UIRotate::Update() {
  curRotate += velocity * engine().time().deltaTime;
  transform().SetLocalRotation(curRotate);
}

void CopyLocalTransform::Update() {
  const GameObject* t = target.Get();
  if (!t) return;
  // Local values are copied, so the two objects coincide on screen only if their parents are
  // placed alike.
  transform().SetLocalPosition(t->transform().localPosition());
  transform().SetLocalScale(t->transform().localScale());
  transform().SetLocalRotation(t->transform().localRotation());
}

}  // namespace ub
