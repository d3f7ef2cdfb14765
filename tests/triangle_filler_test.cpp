// The in-memory triangle filler: quads split in two cover every pixel once, pictures are
// sampled at texel centres, and a magnified picture is blended, not blocky.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/affine.h"
#include "engine/render/triangle_filler.h"

namespace ub {
namespace {

void FillQuad(Bitmap& target, const Vec2 (&corners)[4], Color color, const TexelPicture* picture = nullptr) {
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  FillVertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], uv[i], color};
  const PixelClip all{0, 0, target.width, target.height};
  FillTriangle(target, all, {v[0], v[1], v[2]}, picture);
  FillTriangle(target, all, {v[0], v[2], v[3]}, picture);
}

Bitmap Black(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Set(x, y, Color::Black());
  return b;
}

// Half-transparent white on black: a pixel covered by both halves would come out lighter
// than the rest, one covered by neither stays black inside the quad.
TEST(TriangleFillerTest, TheTwoHalvesOfAQuadCoverEachPixelOnce) {
  struct Case {
    Vec2 centre;
    float degrees;
    Vec2 size;
  };
  const Case cases[] = {
      {{20, 20}, 0, {30, 12}},       {{20, 20}, 90, {30, 12}},     {{20.5f, 19.25f}, 90, {31, 13}},
      {{20.3f, 20.7f}, 30, {28, 9}}, {{20, 20}, 45, {30, 30}},     {{19.6f, 20.1f}, -117, {25, 7.5f}},
      {{20, 20}, 180, {30, 12}},     {{20.125f, 20}, 270, {16, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turned " << c.degrees << " at " << c.centre.x << "," << c.centre.y);
    Bitmap b = Black(40, 40);
    const Affine2 m = Affine2::TRS(c.centre, c.degrees, {1, 1});
    const Vec2 h = c.size * 0.5f;
    const Vec2 corners[4] = {m.Apply({-h.x, -h.y}), m.Apply({h.x, -h.y}), m.Apply({h.x, h.y}), m.Apply({-h.x, h.y})};
    FillQuad(b, corners, Color{1, 1, 1, 0.5f});
    std::set<int> levels;
    int covered = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        levels.insert(b.Pixel(x, y)[0]);
        covered += b.Pixel(x, y)[0] > 0;
      }
    EXPECT_EQ(levels, (std::set<int>{0, 128})) << "only untouched and once-covered pixels";
    EXPECT_NEAR(covered, c.size.x * c.size.y, c.size.x + c.size.y) << "about the quad's area";
  }
}

TEST(TriangleFillerTest, PicturesAreSampledAtTexelCentres) {
  // A 4 x 4 picture, each texel its own colour, drawn onto exactly 4 x 4 pixels: every
  // texel shows unchanged, the last column and row included.
  Bitmap picture(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.Set(x, y, Color::Bytes(40 + 60 * x, 40 + 60 * y, 200));
  const TexelPicture texels = TexelPicture::From(picture);
  Bitmap b = Black(8, 8);
  FillQuad(b, {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, Color::White(), &texels);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(b.Pixel(x + 2, y + 2)[0], 40 + 60 * x) << x << "," << y;
      EXPECT_EQ(b.Pixel(x + 2, y + 2)[1], 40 + 60 * y) << x << "," << y;
    }

  // Two texels, black and white, stretched over 16 pixels: a ramp, not two blocks.
  Bitmap ramp(2, 1);
  ramp.Set(0, 0, Color::Black());
  ramp.Set(1, 0, Color::White());
  const TexelPicture rampTexels = TexelPicture::From(ramp);
  Bitmap wide = Black(16, 1);
  FillQuad(wide, {{0, 0}, {16, 0}, {16, 1}, {0, 1}}, Color::White(), &rampTexels);
  std::set<int> shades;
  for (int x = 0; x < 16; ++x) {
    shades.insert(wide.Pixel(x, 0)[0]);
    if (x > 0) {
      EXPECT_GE(wide.Pixel(x, 0)[0], wide.Pixel(x - 1, 0)[0]) << "rises left to right";
    }
  }
  EXPECT_GE(shades.size(), 8u);
}

}  // namespace
}  // namespace ub
