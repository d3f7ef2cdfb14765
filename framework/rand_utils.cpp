/*
 * Makes one draw per call; the type of the literals picks whole numbers in Bool and floats in the
 * rest, so the f suffixes matter.
 */
#include "framework/rand_utils.h"

namespace ub {

bool RandUtils::Bool(Random& random) { return random.Range(0, 2) == 0; }
float RandUtils::Abs1(Random& random) { return random.Range(-1.f, 1.f); }
float RandUtils::Float0_1(Random& random) { return random.Range(0.f, 1.f); }

bool URandUtils::R_Bool(Random& random) { return random.Range(-1.f, 1.f) >= 0; }
float URandUtils::R_Abs1(Random& random) { return random.Range(-1.f, 1.f); }
float URandUtils::R_0_1(Random& random) { return random.Range(0.f, 1.f); }

}  // namespace ub
