/*
 * Checks the easing curves of LerpUtils against known values, at both ends of the range, and on
 * vectors. The scalar tests go through Lerp with a curve type, while a separate test checks that
 * FindLerp returns the matching function for a type. Ratios outside 0 to 1 are included because
 * some curves clamp them and others run past the range.
 */
#include "framework/lerp_utils.h"

#include <gtest/gtest.h>

namespace ub {
namespace {

// Labels failures only. The names must stay in the order of the enum's values, and the bound of 10
// must grow with the table; a value such as 42 gives "other".
const char* Name(EasyType t) {
  static const char* names[] = {"None",       "InQuad", "OutQuad", "InOutQuad", "InQuart",
                                "OutQuart",   "InOutQuart", "InSine", "OutSine", "InOutSine"};
  const int i = static_cast<int>(t);
  return i >= 0 && i < 10 ? names[i] : "other";
}

struct Case {
  float start, end, ratio;
  EasyType type;
  float expected;
};

TEST(LerpUtilsTest, CurvesOnFloats) {
  // Expected values are start + (end - start) * eased ratio. OutQuad at 1.5 eases to 1.5 * (2 -
  // 1.5) = 0.75, hence 7.5, the same as at 0.5. InQuart at 2 gives 2^4 = 16, hence 160.
  const Case cases[] = {
      // InQuad and the linear fallback clamp; the rest extrapolate.
      {0, 10, 0.5f, EasyType::InQuad, 2.5f},
      {0, 10, 1.5f, EasyType::InQuad, 10},
      {0, 10, -1, EasyType::InQuad, 0},
      {0, 10, 1.5f, EasyType::OutQuad, 7.5f},
      {0, 10, 0.5f, EasyType::OutQuad, 7.5f},
      {0, 10, 0.5f, EasyType::InOutQuad, 5},
      {0, 10, 0.25f, EasyType::InOutQuad, 1.25f},
      {0, 10, 0.75f, EasyType::InOutQuad, 8.75f},
      {0, 10, 0.5f, EasyType::InOutSine, 5},
      {0, 10, 0.5f, EasyType::InSine, 2.9289322f},
      {0, 10, 0.5f, EasyType::OutSine, 7.0710678f},
      {0, 10, 0.5f, EasyType::InQuart, 0.625f},
      {0, 10, 0.5f, EasyType::OutQuart, 9.375f},
      {0, 10, 2, EasyType::InQuart, 160},
      {0, 10, 0.25f, EasyType::InOutQuart, 0.3125f},
      {0, 10, 0.75f, EasyType::InOutQuart, 9.6875f},
      {2, 4, -1, EasyType::None, 2},
      {2, 4, 3, EasyType::None, 4},
      {2, 4, 0.25f, EasyType::None, 2.5f},
      {2, 4, 0.5f, static_cast<EasyType>(42), 3},  // unknown values fall back to linear
      {4, 2, 0.5f, EasyType::InQuad, 3.5f},        // descending ranges work the same way
      {10, 20, 0.5f, EasyType::OutQuad, 17.5f},    // offset by start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.type)) + " ratio " + std::to_string(c.ratio));
    EXPECT_NEAR(LerpUtils::Lerp(c.start, c.end, c.ratio, c.type), c.expected, 1e-5f);
  }
}

TEST(LerpUtilsTest, EveryCurveRunsFromStartToEnd) {
  // Covers the values 0 to 9 that Name can label; a new curve needs a higher bound here.
  for (int i = 0; i <= 9; ++i) {
    const auto type = static_cast<EasyType>(i);
    SCOPED_TRACE(Name(type));
    EXPECT_NEAR(LerpUtils::Lerp(-3, 7, 0, type), -3, 1e-5f);
    EXPECT_NEAR(LerpUtils::Lerp(-3, 7, 1, type), 7, 1e-5f);
  }
}

TEST(LerpUtilsTest, FindLerpHandsBackTheNamedCurve) {
  const std::pair<EasyType, LerpAny> pairs[] = {
      {EasyType::InQuad, &LerpUtils::LerpInQuad},         {EasyType::OutQuad, &LerpUtils::LerpOutQuad},
      {EasyType::InOutQuad, &LerpUtils::LerpInOutQuad},   {EasyType::InQuart, &LerpUtils::LerpInQuart},
      {EasyType::OutQuart, &LerpUtils::LerpOutQuart},     {EasyType::InOutQuart, &LerpUtils::LerpInOutQuart},
      {EasyType::InSine, &LerpUtils::LerpInSine},         {EasyType::OutSine, &LerpUtils::LerpOutSine},
      {EasyType::InOutSine, &LerpUtils::LerpInOutSine},
  };
  // Compares the functions rather than their results, since different curves can agree at a point:
  // InOutQuad and InOutSine both give 5 halfway from 0 to 10.
  for (const auto& [type, fn] : pairs) EXPECT_EQ(LerpUtils::FindLerp(type), fn) << Name(type);
}

TEST(LerpUtilsTest, VectorsEaseEachComponentAlike) {
  const Vec2 v2 = LerpUtils::Lerp(Vec2{0, 10}, Vec2{10, 30}, 0.5f, EasyType::InQuad);
  EXPECT_FLOAT_EQ(v2.x, 2.5f);
  EXPECT_FLOAT_EQ(v2.y, 15);
  // The eased ratio is 0.75 for each component, so y is 10 + 20 * 0.75 = 25 and z is -4 + 8 * 0.75
  // = 2.
  const Vec3 v3 = LerpUtils::Lerp(Vec3{0, 10, -4}, Vec3{10, 30, 4}, 1.5f, EasyType::OutQuad);
  EXPECT_FLOAT_EQ(v3.x, 7.5f);
  EXPECT_FLOAT_EQ(v3.y, 25);
  EXPECT_FLOAT_EQ(v3.z, 2);
  const Vec3 clamped = LerpUtils::Lerp(Vec3{1, 2, 3}, Vec3{5, 6, 7}, 2, EasyType::None);
  EXPECT_EQ(clamped, (Vec3{5, 6, 7}));
}

}  // namespace
}  // namespace ub
