/*
 * Computes eased progress from linear progress with closed formulas, one per curve. Evaluate
 * clamps its input, returns the two ends untouched and hands the rest to the power, bounce and
 * elastic helpers or to a formula in place. No state is kept, so the same input gives the same
 * result in any order of calls.
 */
#include "engine/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace ub {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticStep = 2 * kPi / 3;      // period 0.3 over ten units of 10t
constexpr float kElasticInOutStep = 2 * kPi / 4.5f;  // period 0.45 over twenty units

float Pow(float base, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= base;
  return r;
}

// Polynomial t^n family: in, out and in-out share one shape.
float InPow(float t, int n) { return Pow(t, n); }
// The "in" curve turned by half a turn: the distance left to 1 shrinks as (1 - t)^n.
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
float InOutPow(float t, int n) {
  return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Four arcs of one parabola, each moved to its own lowest point. The first reaches 1 at t = 1/d
// because n equals d * d; the later ones dip to 0.75, 0.9375 and 0.984375 and come back to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // A sine wave whose size doubles with each tenth of t. At t = 0.5 the size is 2^-5 and the sine
  // 0.5, so the result is about -0.0156, just below the start.
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticStep);
}

float OutElastic(float t) {
  // The same wave mirrored, dying out around 1: t = 0.5 gives about 1.0156.
  return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticStep) + 1;
}

float InOutElastic(float t) {
  // Both halves share this sine. At t = 0.5 it is -1 and either branch gives 0.5, so the curve has
  // no jump.
  const float s = std::sin((20 * t - 11.125f) * kElasticInOutStep);
  return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // Pinned: elastic tails (2^-10), back's (k+1)-k and bounce's last arc miss the ends by
  // a rounding error, and a finished tween must sit exactly on its target.
  if (t == 0 || t == 1) return t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InBack:
      // The negative square term wins early on: at t = 0.5 the result is about -0.088, a pull back
      // before the move.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float k = kBackInOut;
      // At t = 0.5 this half and the one below both come to 0.5, whatever k is.
      if (t < 0.5f) return (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2;
      const float u = 2 * t - 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
  }
  // Reached only by a value outside the enumeration, which then behaves as Linear.
  return t;
}

const char* EaseName(Ease ease) {
  // Indexed by the enum value, so the names must follow the order in which Ease declares its
  // curves; too few names would leave null entries at the end.
  static constexpr const char* kNames[kEaseCount] = {
      "Linear",     "InSine",      "OutSine",      "InOutSine", "InQuad",     "OutQuad",
      "InOutQuad",  "InCubic",     "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",
      "InOutQuart", "InBack",      "OutBack",      "InOutBack", "InBounce",   "OutBounce",
      "InOutBounce", "InElastic",  "OutElastic",   "InOutElastic"};
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Unknown";
}

}  // namespace ub
