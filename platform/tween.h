#pragma once
// Tweens as the game uses them: values, positions, scales and rotations of transforms,
// and punches, on the engine's tween manager.
#include <functional>

#include "../engine/ease.h"
#include "../engine/tween_manager.h"
#include "../engine/transform.h"

namespace ub {

// Tweens a plain value; the tween belongs to `owner` and targets `target` (default: the
// owner), for KillTweens.
TweenRef DoValue(GameObject& owner, float from, float to, float duration,
                 std::function<void(float)> setter, const void* target = nullptr);
TweenRef DoMove(Transform& t, Vec3 to, float duration);  // world position
TweenRef DoLocalMove(Transform& t, Vec3 to, float duration);
TweenRef DoAnchorPos(RectTransform& t, Vec2 to, float duration);
TweenRef DoScale(Transform& t, Vec3 to, float duration);
TweenRef DoScale(Transform& t, float to, float duration);
TweenRef DoLocalRotate(Transform& t, float degrees, float duration);
// Springs out by `punch` and swings back `vibrato` times to where it started;
// elasticity 0..1 is how far each swing goes past the start.
TweenRef DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Alpha and colour of UI graphics and groups.
class Component;
class Graphic;
class CanvasGroup;
TweenRef DoFade(Graphic& g, float alpha, float duration);
TweenRef DoFade(CanvasGroup& g, float alpha, float duration);
TweenRef DoColor(Graphic& g, Color to, float duration);

// Kill or complete the tweens that target a transform, a graphic or a group (or
// anything else by address).
int KillTweens(const Transform& t, bool complete = false);
int KillTweens(const Component& target, bool complete = false);
int KillTweens(GameObject& owner, const void* target, bool complete = false);
int CompleteTweens(const Transform& t);
// Every tween that belongs to the object, whatever it targets.
int KillAllTweens(GameObject& owner, bool complete = false);

// The offset of a punch at linear progress t in [0,1]: 0 at both ends.
float PunchOffset(float t, int vibrato, float elasticity);

}  // namespace ub
