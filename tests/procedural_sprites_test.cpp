#include "engine/procedural_sprites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ub {
namespace {

int AlphaAt(const Bitmap& b, int x, int y) { return b.Pixel(x, y)[3]; }

TEST(ProceduralSpritesTest, EverySpriteIsDrawnAtItsSizeAsTintableShape) {
  constexpr int kSize = 64;
  std::set<std::string> names;
  for (SpriteId id : AllSpriteIds()) {
    SCOPED_TRACE(SpriteName(id));
    names.insert(SpriteName(id));
    const SpritePicture pic = DrawSprite(id, kSize);
    const Bitmap& b = pic.bitmap;
    EXPECT_EQ(b.width, kSize);
    EXPECT_EQ(b.height, IsLineSprite(id) ? kSize / 2 : kSize);
    ASSERT_EQ(b.rgba.size(), size_t(b.width) * b.height * 4);
    int opaque = 0, clear = 0;
    bool white = true;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        const uint8_t* p = b.Pixel(x, y);
        white = white && p[0] == 255 && p[1] == 255 && p[2] == 255;
        opaque += p[3] == 255;
        clear += p[3] == 0;
      }
    }
    EXPECT_TRUE(white) << "a single tint must colour the whole picture";
    if (id == SpriteId::Glow) {
      EXPECT_GT(AlphaAt(b, kSize / 2, kSize / 2), 240);
    } else {
      EXPECT_GT(opaque, b.width * b.height / 10) << "not empty";
    }
    EXPECT_GT(clear, 0) << "not all opaque";
  }
  EXPECT_EQ(names.size(), AllSpriteIds().size()) << "names are unique";
  EXPECT_EQ(std::string(SpriteName(SpriteId::RoundedRect)), "rounded_rect");
}

TEST(ProceduralSpritesTest, CircleIsSolidWithSmoothEdge) {
  const Bitmap b = ProceduralSprites::Circle(32);
  EXPECT_EQ(AlphaAt(b, 16, 16), 255);
  EXPECT_EQ(AlphaAt(b, 0, 0), 0);
  EXPECT_EQ(AlphaAt(b, 31, 31), 0);
  // Along the rim some pixels are only partly covered: the edge is anti-aliased.
  int partial = 0;
  for (int x = 0; x < 32; ++x) {
    for (int y : {0, 1, 2, 3}) {
      const int a = AlphaAt(b, x, y);
      partial += a > 20 && a < 235;
    }
  }
  EXPECT_GE(partial, 4);
}

TEST(ProceduralSpritesTest, RingIsHollow) {
  const Bitmap b = ProceduralSprites::Ring(64, 6);
  EXPECT_EQ(AlphaAt(b, 32, 32), 0);
  EXPECT_EQ(AlphaAt(b, 3, 32), 255);   // inside the band on the left
  EXPECT_EQ(AlphaAt(b, 32, 60), 255);  // and at the bottom
  EXPECT_EQ(AlphaAt(b, 12, 32), 0);    // past the band's inner edge
}

TEST(ProceduralSpritesTest, SlicedShapesKeepCornersInsideBorders) {
  const SpritePicture rect = ProceduralSprites::RoundedRect(60, 40, 10);
  for (int side : rect.border) EXPECT_GT(side, 10);
  EXPECT_LT(rect.border[0] + rect.border[2], 60);
  EXPECT_LT(rect.border[1] + rect.border[3], 40);
  // The stretched middle must be uniform: columns in the centre band are equal.
  const Bitmap& b = rect.bitmap;
  for (int y = 0; y < b.height; ++y) EXPECT_EQ(AlphaAt(b, rect.border[0], y), AlphaAt(b, b.width - 1 - rect.border[2], y));

  const SpritePicture capsule = ProceduralSprites::Capsule(100, 20);
  EXPECT_EQ(capsule.bitmap.width, 100);
  EXPECT_EQ(capsule.bitmap.height, 20);
  EXPECT_GE(capsule.border[0], 10);
  EXPECT_GE(capsule.border[2], 10);
  EXPECT_EQ(capsule.border[1], 0);
  EXPECT_EQ(capsule.border[3], 0);
  EXPECT_EQ(AlphaAt(capsule.bitmap, 0, 0), 0);     // round cap, not a square end
  EXPECT_EQ(AlphaAt(capsule.bitmap, 50, 0) > 0, AlphaAt(capsule.bitmap, 50, 19) > 0);
  EXPECT_EQ(AlphaAt(capsule.bitmap, 50, 10), 255);
}

// Columns of a line sprite's stretched middle, read top to bottom: every line leaves its
// outer rows clear (the sides of its rectangle must not cut through its edge), the thin
// line more, the double line is clear in the middle, and all keep round caps.
TEST(ProceduralSpritesTest, BoardLinesShareTheCapsuleShapeWithTheirOwnProfile) {
  struct Case {
    SpriteId id;
    std::vector<std::pair<int, bool>> rows;  // row of the middle column, covered
  };
  const Case cases[] = {
      {SpriteId::Capsule, {{0, false}, {3, true}, {16, true}, {28, true}, {31, false}}},
      {SpriteId::ThinLine, {{0, false}, {3, false}, {6, true}, {16, true}, {25, true}, {28, false}}},
      {SpriteId::DoubleLine, {{0, false}, {3, true}, {7, true}, {16, false}, {24, true}, {28, true}, {31, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SpriteName(c.id));
    const SpritePicture pic = DrawSprite(c.id, 64);
    ASSERT_EQ(pic.bitmap.height, 32);
    EXPECT_GE(pic.border[0], 16);
    EXPECT_GE(pic.border[2], 16);
    for (auto [row, covered] : c.rows) EXPECT_EQ(AlphaAt(pic.bitmap, 32, row) > 128, covered) << "row " << row;
    EXPECT_EQ(AlphaAt(pic.bitmap, 0, 1), 0) << "round cap";
    // The middle columns stretch: every one of them is the same.
    for (int y = 0; y < 32; ++y) EXPECT_EQ(AlphaAt(pic.bitmap, pic.border[0], y), AlphaAt(pic.bitmap, 40, y));
  }
}

TEST(ProceduralSpritesTest, DegenerateSizesGiveEmptyPictures) {
  for (SpriteId id : AllSpriteIds()) {
    SCOPED_TRACE(SpriteName(id));
    EXPECT_TRUE(DrawSprite(id, 0).bitmap.rgba.empty());
    EXPECT_EQ(DrawSprite(id, 1).bitmap.width, 1);
  }
}

}  // namespace
}  // namespace ub
