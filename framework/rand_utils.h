#pragma once
// Small random draws. The generator is passed in so callers share the game's one
// seeded source and tests stay reproducible.
#include "platform/engine.h"

namespace ub {

struct RandUtils {
  RandUtils() = delete;
  static bool Bool(Random& random);        // an integer from {0, 1} is 0
  static float Abs1(Random& random);       // [-1, 1]
  static float Float0_1(Random& random);   // [0, 1]
};

struct URandUtils {
  URandUtils() = delete;
  // A float in [-1, 1] is 0 or more; 0 itself counts as true, so true wins a hair
  // more often than false.
  static bool R_Bool(Random& random);
  static float R_Abs1(Random& random);     // [-1, 1]
  static float R_0_1(Random& random);      // [0, 1]
};

}  // namespace ub
