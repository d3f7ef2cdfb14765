/*
 * Builds the engine's ready-made tweens: moves, scales, rotations, punches and plain values. Each
 * one wraps a getter and setter in lambdas and hands them to the tween manager reached through the
 * owning object's engine. Transform tweens are registered under the transform's address, which is
 * the key the kill functions pass back later. The lambdas hold the transform by reference, so it
 * must outlive its tweens.
 */
#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/tween.h"

namespace ub {
namespace {

template <class Get, class Set>
TweenRef Vec3Tween(Transform& t, float duration, Get get, Set set, Vec3 to) {
  return t.gameObject().engine().tweens().FromCurrent(t.gameObject(), &t, duration, get, set, to);
}

// The two callbacks share one heap-held start value: the first stores what the getter returns, the
// second adds the punch offset to it. Every step therefore works from the same base instead of
// piling onto the previous step, and the first callback must run before the second.
TweenRef PunchTween(Transform& t, float duration, std::function<Vec3()> get, std::function<void(Vec3)> set,
                    Vec3 punch, int vibrato, float elasticity) {
  auto from = std::make_shared<Vec3>();
  GameObject& owner = t.gameObject();
  return owner.engine().tweens().Add(
      owner, &t, duration, [from, get] { *from = get(); },
      [from, set, punch, vibrato, elasticity](float p) { set(*from + punch * PunchOffset(p, vibrato, elasticity)); },
      /*linearProgress=*/true);
}

}  // namespace

// Returns exactly 0 at both ends, so a punch finishes on the value it started from. With one swing
// and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -0.5 * 0.25 = -0.125.
float PunchOffset(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  int swings = vibrato < 1 ? 1 : vibrato;
  float wave = std::sin(t * kPi * 2 * swings);
  // Elasticity scales only the backward half of a swing: 0 removes it, 1 makes it as strong as the
  // forward half.
  if (wave < 0) wave *= std::clamp(elasticity, 0.f, 1.f);
  // The swings shrink linearly as the punch settles.
  return wave * (1 - t);
}

TweenRef DoValue(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter,
                 const void* target) {
  // Without a target the owner's address becomes the key, so killing by the owner's address
  // reaches this tween.
  return owner.engine().tweens().Add(
      owner, target ? target : &owner, duration, nullptr,
      [from, to, setter = std::move(setter)](float e) { setter(from + (to - from) * e); });
}

TweenRef DoMove(Transform& t, Vec3 to, float duration) {
  return Vec3Tween(t, duration, [&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, to);
}

TweenRef DoLocalMove(Transform& t, Vec3 to, float duration) {
  return Vec3Tween(t, duration, [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, to);
}

TweenRef DoAnchorPos(RectTransform& t, Vec2 to, float duration) {
  return Vec3Tween(
      t, duration, [&t] { return Vec3(t.anchoredPosition()); },
      [&t](Vec3 v) { t.SetAnchoredPosition(v.xy()); }, Vec3(to));
}

TweenRef DoScale(Transform& t, Vec3 to, float duration) {
  return Vec3Tween(t, duration, [&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, to);
}

TweenRef DoScale(Transform& t, float to, float duration) { return DoScale(t, Vec3{to, to, to}, duration); }

// The angle rides in x so the Vec3 helper can be reused. It is passed as a plain number, with no
// choice here of the shorter way round.
TweenRef DoLocalRotate(Transform& t, float degrees, float duration) {
  return Vec3Tween(
      t, duration, [&t] { return Vec3{t.localRotation(), 0, 0}; },
      [&t](Vec3 v) { t.SetLocalRotation(v.x); }, Vec3{degrees, 0, 0});
}

TweenRef DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return PunchTween(t, duration, [&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, punch,
                    vibrato, elasticity);
}

TweenRef DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return PunchTween(t, duration, [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); },
                    punch, vibrato, elasticity);
}

// Matches by address alone, so moves, scales, rotations and punches on this transform all end
// together.
int KillTweens(const Transform& t, bool complete) {
  return t.gameObject().engine().tweens().Kill(&t, complete);
}

int KillTweens(GameObject& owner, const void* target, bool complete) {
  return owner.engine().tweens().Kill(target, complete);
}

int CompleteTweens(const Transform& t) { return KillTweens(t, true); }

int KillAllTweens(GameObject& owner, bool complete) { return owner.engine().tweens().KillAllOf(owner, complete); }

}  // namespace ub
