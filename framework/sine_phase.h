#pragma once
// The wave the sine effects share: s = sin(phi0 + time * f * 2 pi), p = (s + 1) / 2.
#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace ub {

struct SinePhase {
  float phi0 = 0;
  bool randomPhi0 = true;

  void Start(Random& random) {
    if (randomPhi0) phi0 = random.Range(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
  }
  float S(double time, float f) const {
    return float(std::sin(double(phi0) + time * double(f) * 2 * std::numbers::pi));
  }
  float P(double time, float f) const { return (S(time, f) + 1) / 2; }
};

inline float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace ub
