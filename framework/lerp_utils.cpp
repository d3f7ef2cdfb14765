/*
 * FindLerp turns an EasyType into a plain function pointer, and the Lerp overloads call it once
 * per component. Each curve works on the change c = end - start and adds start back at the end, so
 * end may lie below start. The in-out curves scale the ratio to 0..2 or use half a cosine wave,
 * giving half the change at ratio 0.5.
 */
#include "framework/lerp_utils.h"

#include <algorithm>
#include <cmath>

namespace ub {
namespace {

// Single-precision constants, written out so results match to the last bit.
constexpr float kHalfPi = 1.5707964f;
constexpr float kPiF = 3.1415927f;

float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

}  // namespace

LerpAny LerpUtils::FindLerp(EasyType easyType) {
  switch (easyType) {
    case EasyType::InQuad: return &LerpInQuad;
    case EasyType::OutQuad: return &LerpOutQuad;
    case EasyType::InOutQuad: return &LerpInOutQuad;
    case EasyType::InQuart: return &LerpInQuart;
    case EasyType::OutQuart: return &LerpOutQuart;
    case EasyType::InOutQuart: return &LerpInOutQuart;
    case EasyType::InSine: return &LerpInSine;
    case EasyType::OutSine: return &LerpOutSine;
    case EasyType::InOutSine: return &LerpInOutSine;
    case EasyType::None: break;
  }
  // As the switch has no default, a compiler can warn when a new EasyType lacks a case; until it
  // gets one, that value ends up here.
  return &LerpLinear;
}

float LerpUtils::Lerp(float start, float end, float ratio, EasyType easyType) {
  return FindLerp(easyType)(start, end, ratio);
}

Vec2 LerpUtils::Lerp(Vec2 start, Vec2 end, float ratio, EasyType easyType) {
  // One lookup serves all components, which keeps them on the same curve.
  const LerpAny f = FindLerp(easyType);
  return {f(start.x, end.x, ratio), f(start.y, end.y, ratio)};
}

Vec3 LerpUtils::Lerp(Vec3 start, Vec3 end, float ratio, EasyType easyType) {
  const LerpAny f = FindLerp(easyType);
  return {f(start.x, end.x, ratio), f(start.y, end.y, ratio), f(start.z, end.z, ratio)};
}

float LerpUtils::LerpLinear(float start, float end, float ratio) {
  return start + (end - start) * Clamp01(ratio);
}

float LerpUtils::LerpInQuad(float start, float end, float ratio) {
  const float c = end - start;
  const float t = Clamp01(ratio);
  // From 0 to 10, a ratio of 0.5 gives 2.5.
  return c * t * t + start;
}

float LerpUtils::LerpOutQuad(float start, float end, float ratio) {
  const float c = end - start;
  const float t = ratio;
  // From 0 to 10, a ratio of 0.5 gives 7.5. Past 1 the parabola turns back: 1.5 gives 7.5 again
  // and 2 gives 0.
  return -c * t * (t - 2) + start;
}

float LerpUtils::LerpInOutQuad(float start, float end, float ratio) {
  const float c = end - start;
  const float u = ratio * 2;
  // Both halves meet at c / 2 when u is 1. From 0 to 10, a ratio of 0.25 gives 1.25 here and 0.75
  // gives 8.75 below.
  if (u < 1) return c / 2 * u * u + start;
  return -c / 2 * ((u - 1) * (u - 3) - 1) + start;
}

float LerpUtils::LerpInQuart(float start, float end, float ratio) {
  const float c = end - start;
  const float t = ratio;
  // The even power makes a negative ratio move towards end as well, just like a positive one.
  return c * t * t * t * t + start;
}

float LerpUtils::LerpOutQuart(float start, float end, float ratio) {
  const float c = end - start;
  const float u = ratio - 1;
  // From 0 to 10 at ratio 0.5, u is -0.5 and its fourth power 0.0625, giving 9.375.
  return -c * (u * u * u * u - 1) + start;
}

float LerpUtils::LerpInOutQuart(float start, float end, float ratio) {
  const float c = end - start;
  const float u = ratio * 2;
  if (u < 1) return c / 2 * u * u * u * u + start;
  // Shifting by 2 makes v run from -1 to 0 over the second half; from 0 to 10, a ratio of 0.75
  // gives 9.6875.
  const float v = u - 2;
  return -c / 2 * (v * v * v * v - 2) + start;
}

float LerpUtils::LerpInSine(float start, float end, float ratio) {
  const float c = end - start;
  return c - c * std::cos(ratio * kHalfPi) + start;
}

float LerpUtils::LerpOutSine(float start, float end, float ratio) {
  const float c = end - start;
  return c * std::sin(ratio * kHalfPi) + start;
}

float LerpUtils::LerpInOutSine(float start, float end, float ratio) {
  const float c = end - start;
  // The cosine falls from 1 to -1, so the bracket runs from 0 to -2 and the result from start to
  // end.
  return -c / 2 * (std::cos(kPiF * ratio) - 1) + start;
}

}  // namespace ub
