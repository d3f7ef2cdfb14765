/*
 * Checks the easing curves, both as a family and one by one. Loops over the enumerator range test
 * what the curves have in common: pinned ends, clamped progress and distinct names. A table of
 * worked values then fixes the shape of individual curves, and further tests cover overshoot and
 * the symmetry between In and Out variants.
 */
#include "engine/ease.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ub {
namespace {

// Lets the loops walk the curves by number, which relies on the enumerators running from 0 to
// kEaseCount - 1 without gaps.
Ease EaseAt(int i) { return static_cast<Ease>(i); }

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(EaseName(EaseAt(i)));
    EXPECT_EQ(Evaluate(EaseAt(i), 0.f), 0.f);
    EXPECT_EQ(Evaluate(EaseAt(i), 1.f), 1.f);
    // Exact ends are pinned; the formulas themselves must also approach them.
    EXPECT_NEAR(Evaluate(EaseAt(i), 1e-4f), 0.f, 5e-3f);
    // Being off by at most 0.005 at a distance of 0.0001 leaves room for steep curves, but catches
    // a formula that would jump when it meets the pinned end.
    EXPECT_NEAR(Evaluate(EaseAt(i), 1 - 1e-4f), 1.f, 5e-3f);
  }
}

TEST(EaseTest, ProgressOutsideTheUnitRangeIsClamped) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(EaseName(EaseAt(i)));
    // Without the clamp a quadratic would give 0.25 at -0.5 and 4 at 2, so a tween that runs a
    // little past its end would miss its target.
    EXPECT_EQ(Evaluate(EaseAt(i), -0.5f), 0.f);
    EXPECT_EQ(Evaluate(EaseAt(i), 2.f), 1.f);
  }
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 1 / 2.75f, 1.f},
      {Ease::OutBounce, 2 / 2.75f, 1.f},
      {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
      {Ease::InBounce, 1 - 1.5f / 2.75f, 0.25f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::OutElastic, 0.1f, 1.25f},  // 2^-1 * sin(pi/6) + 1
      {Ease::InElastic, 0.9f, -0.25f},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // OutBounce touches 1 at 1/2.75 and 2/2.75 with a dip to 0.75 half way between them.
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, OvershootingCurvesLeaveTheUnitRange) {
  float outBackMax = 0, inBackMin = 0, outElasticMax = 0;
  // The ends are skipped because they are pinned to 0 and 1. The limits sit below the real peaks,
  // so sampling in steps of 0.01 cannot miss them.
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.f;
    outBackMax = std::max(outBackMax, Evaluate(Ease::OutBack, t));
    inBackMin = std::min(inBackMin, Evaluate(Ease::InBack, t));
    outElasticMax = std::max(outElasticMax, Evaluate(Ease::OutElastic, t));
  }
  EXPECT_GT(outBackMax, 1.05f);
  EXPECT_LT(inBackMin, -0.05f);
  EXPECT_GT(outElasticMax, 1.2f);
}

TEST(EaseTest, InAndOutCurvesMirrorEachOther) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},     {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic},   {Ease::InQuart, Ease::OutQuart},
                           {Ease::InBack, Ease::OutBack},     {Ease::InBounce, Ease::OutBounce},
                           {Ease::InElastic, Ease::OutElastic}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(EaseName(p[0]));
    for (float t : {0.1f, 0.37f, 0.5f, 0.82f}) {
      // An In curve is its Out curve turned by half a turn: InQuad(0.1) = 0.01 and 1 -
      // OutQuad(0.9) = 1 - 0.99. Changing only one curve of a pair breaks this.
      EXPECT_NEAR(Evaluate(p[0], t), 1 - Evaluate(p[1], 1 - t), 1e-5f) << "t=" << t;
    }
  }
}

TEST(EaseTest, NamesMatchTheEnumeratorsAndAreDistinct) {
  EXPECT_STREQ(EaseName(Ease::Linear), "Linear");
  EXPECT_STREQ(EaseName(Ease::InSine), "InSine");
  EXPECT_STREQ(EaseName(Ease::OutBounce), "OutBounce");
  EXPECT_STREQ(EaseName(Ease::InOutElastic), "InOutElastic");
  EXPECT_STREQ(EaseName(kDefaultEase), "OutQuad");
  // Starting j at i + 1 compares each pair once and never a name with itself.
  for (int i = 0; i < kEaseCount; ++i)
    for (int j = i + 1; j < kEaseCount; ++j)
      EXPECT_STRNE(EaseName(EaseAt(i)), EaseName(EaseAt(j)));
  // kEaseCount is the first number past the last curve, so this covers the fallback name.
  EXPECT_STREQ(EaseName(EaseAt(kEaseCount)), "Unknown");
}

}  // namespace
}  // namespace ub
