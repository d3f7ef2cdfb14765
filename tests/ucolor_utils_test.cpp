/*
 * Checks both ways of parsing a hex colour text: one returns a fallback on failure, the other
 * reports success and writes to an out parameter.
 */
#include "framework/ucolor_utils.h"

#include <gtest/gtest.h>

namespace ub {
namespace {

// Differs from the expected colours below, so a valid text that failed to parse cannot pass by
// yielding the fallback.
constexpr Color kFallback{0.1f, 0.2f, 0.3f, 0.4f};

void ExpectColorNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(UColorUtilsTest, ValidTexts) {
  // Three or six digits give alpha 1; four or eight carry their own alpha, so a final 80 is 128 /
  // 255.
  const std::pair<const char*, Color> cases[] = {
      {"FF0000", {1, 0, 0, 1}},
      {"#FF0000", {1, 0, 0, 1}},
      {"#F00", {1, 0, 0, 1}},
      {"F00", {1, 0, 0, 1}},
      {"#FF000080", {1, 0, 0, 128 / 255.f}},
      {"#F008", {1, 0, 0, 8 / 15.f}},          // one digit per channel doubles: 8 is 88
      {"#3c7", {0x33 / 255.f, 0xcc / 255.f, 0x77 / 255.f, 1}},
      {"#1a2B3c", {0x1a / 255.f, 0x2b / 255.f, 0x3c / 255.f, 1}},
      {"#00000000", {0, 0, 0, 0}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    ExpectColorNear(UColorUtils::TryParseHexString(text, kFallback), expected);
    Color parsed = kFallback;
    EXPECT_TRUE(UColorUtils::ParseHexString(text, parsed));
    ExpectColorNear(parsed, expected);
  }
}

TEST(UColorUtilsTest, InvalidTextsLeaveTheColourAlone) {
  // Refused are lengths such as 5, 7 or 10 digits, a bare or doubled #, surrounding spaces and an
  // 0x prefix.
  const char* cases[] = {"red", "", "#", "#GG0000", "#12345", "#1234567", "#FF00000000",
                         "##F00", " #F00", "#F00 ", "0xF00"};
  for (const char* text : cases) {
    SCOPED_TRACE(std::string("'") + text + "'");
    EXPECT_EQ(UColorUtils::TryParseHexString(text, kFallback), kFallback);
    Color parsed = kFallback;
    EXPECT_FALSE(UColorUtils::ParseHexString(text, parsed));
    EXPECT_EQ(parsed, kFallback);
  }
}

}  // namespace
}  // namespace ub
