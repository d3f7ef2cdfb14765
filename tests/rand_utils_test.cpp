/*
 * Draws many values from each random helper with a fixed seed and checks their range, spread and
 * average. Helpers with the same signature share one loop through function pointers, and each gets
 * a newly seeded generator, so results do not depend on table order.
 */
#include "framework/rand_utils.h"

#include <gtest/gtest.h>

namespace ub {
namespace {

// The standard deviation of the true count is sqrt(n)/2, about 71 here, so raising this calls for
// a wider kBand.
constexpr int kDraws = 20000;
// Fixed seed: the counts are deterministic. The band is wide (about 6 standard
// deviations) so a change of generator or seed would not break it either.
constexpr int kBand = 450;

TEST(RandUtilsTest, BooleansAreTrueAboutHalfTheTime) {
  using Draw = bool (*)(Random&);
  const std::pair<const char*, Draw> draws[] = {{"RandUtils::Bool", &RandUtils::Bool},
                                                {"URandUtils::R_Bool", &URandUtils::R_Bool}};
  for (const auto& [name, draw] : draws) {
    SCOPED_TRACE(name);
    Random random(1234);
    int trues = 0;
    for (int i = 0; i < kDraws; ++i) trues += draw(random) ? 1 : 0;
    EXPECT_GT(trues, kDraws / 2 - kBand);
    EXPECT_LT(trues, kDraws / 2 + kBand);
  }
}

TEST(RandUtilsTest, FloatsStayInRangeAndSpreadAcrossIt) {
  using Draw = float (*)(Random&);
  struct Case {
    const char* name;
    Draw draw;
    float lo, hi;
  } cases[] = {{"RandUtils::Abs1", &RandUtils::Abs1, -1, 1},
               {"RandUtils::Float0_1", &RandUtils::Float0_1, 0, 1},
               {"URandUtils::R_Abs1", &URandUtils::R_Abs1, -1, 1},
               {"URandUtils::R_0_1", &URandUtils::R_0_1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Random random(99);
    // Starting each extreme at the opposite end lets the first draw replace it.
    float min = c.hi, max = c.lo;
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
      const float v = c.draw(random);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      min = std::min(min, v);
      max = std::max(max, v);
      sum += v;
    }
    const float width = c.hi - c.lo;
    // For -1 to 1 the width is 2, so some draw must fall below -0.98 and another above 0.98.
    EXPECT_LT(min, c.lo + 0.01f * width);
    EXPECT_GT(max, c.hi - 0.01f * width);
    EXPECT_NEAR(sum / kDraws, (c.lo + c.hi) / 2, 0.02 * width);
  }
}

}  // namespace
}  // namespace ub
