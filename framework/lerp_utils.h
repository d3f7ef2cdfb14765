#pragma once
// Interpolation between two values along a chosen curve. Only InQuad and the linear
// fallback clamp the ratio to [0,1]; the other curves extrapolate outside it.
#include "platform/engine.h"
#include "framework/easy_type.h"

namespace ub {

struct LerpUtils {
  // (start, end, ratio) -> value.
  using LerpAny = float (*)(float, float, float);

  LerpUtils() = delete;

  // The curve's function; None and any unknown value give the clamped linear one.
  static LerpAny FindLerp(EasyType easyType);

  static float Lerp(float start, float end, float ratio, EasyType easyType);
  // Each component eased separately with the same curve and ratio.
  static Vec2 Lerp(Vec2 start, Vec2 end, float ratio, EasyType easyType);
  static Vec3 Lerp(Vec3 start, Vec3 end, float ratio, EasyType easyType);

  static float LerpLinear(float start, float end, float ratio);
  static float LerpInQuad(float start, float end, float ratio);
  static float LerpOutQuad(float start, float end, float ratio);
  static float LerpInOutQuad(float start, float end, float ratio);
  static float LerpInQuart(float start, float end, float ratio);
  static float LerpOutQuart(float start, float end, float ratio);
  static float LerpInOutQuart(float start, float end, float ratio);
  static float LerpInSine(float start, float end, float ratio);
  static float LerpOutSine(float start, float end, float ratio);
  static float LerpInOutSine(float start, float end, float ratio);
};

using LerpAny = LerpUtils::LerpAny;

}  // namespace ub
