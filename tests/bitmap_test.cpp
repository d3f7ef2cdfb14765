#include "engine/bitmap.h"

#include <gtest/gtest.h>

namespace ub {
namespace {

void ExpectColorNear(Color actual, Color expected) {
  constexpr float kByte = 1.5f / 255;
  EXPECT_NEAR(actual.r, expected.r, kByte);
  EXPECT_NEAR(actual.g, expected.g, kByte);
  EXPECT_NEAR(actual.b, expected.b, kByte);
  EXPECT_NEAR(actual.a, expected.a, kByte);
}

TEST(BitmapTest, StartsTransparentAndDropsWritesOutside) {
  Bitmap b(3, 2);
  ASSERT_EQ(b.rgba.size(), 3u * 2 * 4);
  for (uint8_t v : b.rgba) EXPECT_EQ(v, 0);
  b.Set(-1, 0, Color::White());
  b.Set(3, 1, Color::White());
  b.BlendOver(0, 2, Color::White(), 1);
  for (uint8_t v : b.rgba) EXPECT_EQ(v, 0);
  EXPECT_EQ(b.At(5, 5), Color::Clear());
}

TEST(BitmapTest, SetAndAtRoundTripThroughTheRightBytes) {
  Bitmap b(4, 3);
  b.Set(2, 1, Color::Bytes(10, 20, 30, 40));
  const uint8_t* p = b.Pixel(2, 1);
  EXPECT_EQ(p - b.rgba.data(), (1 * 4 + 2) * 4);
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[3], 40);
  ExpectColorNear(b.At(2, 1), Color::Bytes(10, 20, 30, 40));
}

TEST(BitmapTest, BlendOverCompositesInStraightAlpha) {
  Bitmap b(1, 1);
  // Over nothing, the source shows as it is (its colour is not darkened by low alpha).
  b.BlendOver(0, 0, {1, 0, 0, 0.5f}, 1);
  ExpectColorNear(b.At(0, 0), {1, 0, 0, 0.5f});
  // Half-covered blue over that: alpha 0.5 + 0.5 * 0.5, colour weighted by what shows.
  b.BlendOver(0, 0, {0, 0, 1, 1}, 0.5f);
  ExpectColorNear(b.At(0, 0), {1 / 3.f, 0, 2 / 3.f, 0.75f});
  // Zero coverage changes nothing; full opaque coverage replaces.
  b.BlendOver(0, 0, Color::White(), 0);
  ExpectColorNear(b.At(0, 0), {1 / 3.f, 0, 2 / 3.f, 0.75f});
  b.BlendOver(0, 0, {0, 1, 0, 1}, 1);
  ExpectColorNear(b.At(0, 0), {0, 1, 0, 1});
}

}  // namespace
}  // namespace ub
