/*
 * Draws each motif as a signed distance, negative inside the shape, in a square of 100 units. Icon
 * and Banner hand that distance to a ShapeCanvas and read back coverage, so one formula serves
 * every pixel size. Banner mixes white over the gradient itself, pixel by pixel.
 */
#include "engine/promo_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sdf.h"
#include "engine/shape_canvas.h"

namespace ub::PromoPictures {
namespace {

// The motif's distance in a 100-unit square.
float MotifDistance(int motif, Vec2 p) {
  // The second modulo brings negative numbers into range too: -1 gives -1, then 5, the hexagon.
  switch (((motif % kMotifCount) + kMotifCount) % kMotifCount) {
    case 0: {  // three dots joined in a triangle
      const Vec2 a{50, 20}, b{22, 74}, c{78, 74};
      float d = std::min({Sdf::Segment(p, a, b, 7), Sdf::Segment(p, b, c, 7), Sdf::Segment(p, c, a, 7)});
      for (Vec2 dot : {a, b, c}) d = std::min(d, Sdf::Circle(p, dot, 12));
      return d;
    }
    case 1: {  // a stack of blocks
      float d = 1e9f;
      for (Vec2 at : {Vec2{32, 32}, Vec2{68, 32}, Vec2{32, 68}}) d = std::min(d, Sdf::Box(p, at, {15, 15}, 4));
      return d;
    }
    case 2:  // rings inside rings
      return std::min({Sdf::Ring(p, {50, 50}, 38, 8), Sdf::Ring(p, {50, 50}, 21, 8), Sdf::Circle(p, {50, 50}, 7)});
    case 3: {  // a star
      std::array<Vec2, 10> points;
      // Points lie 36 degrees apart, alternating between radius 42 and 18.
      for (int i = 0; i < 10; ++i) points[i] = Sdf::AtAngle({50, 53}, i % 2 ? 18.f : 42.f, -kPi / 2 + i * kPi / 5);
      // Taking 3 off the distance grows the outline by 3 units and rounds its tips.
      return Sdf::Polygon(p, points) - 3;
    }
    case 4: {  // waves
      float d = 1e9f;
      for (float y : {34.f, 58.f})
        for (int k = 0; k < 2; ++k)
          d = std::min(d, Sdf::Arc(p, {30.f + 40 * k, y}, 20, kPi, kPi, 8));
      return d;
    }
    default: {  // a hexagon around a dot
      std::array<Vec2, 6> points;
      for (int i = 0; i < 6; ++i) points[i] = Sdf::AtAngle({50, 50}, 40, i * kPi / 3);
      // The absolute value turns the filled hexagon into its outline, and the 5 makes that a band
      // 10 units wide.
      return std::min(std::abs(Sdf::Polygon(p, points)) - 5, Sdf::Circle(p, {50, 50}, 12));
    }
  }
}

}  // namespace

Bitmap Icon(int motif, int sizePx) {
  ShapeCanvas c(sizePx, sizePx, 100);
  c.Add([motif](Vec2 p) { return MotifDistance(motif, p); });
  return c.ToBitmap();
}

Bitmap Banner(int motif, int widthPx, int heightPx, Color top, Color bottom) {
  // The motif small and faint in tiles over the gradient (one tile drawn, then repeated),
  // and once large to the right.
  const float units = 100.f * float(widthPx) / float(std::max(heightPx, 1));
  const float pxPerUnit = float(widthPx) / units;
  // A banner of 800 x 200 is 400 units wide at 2 pixels per unit, so a tile is 100 pixels.
  const int tilePx = std::max(1, int(std::lround(50 * pxPerUnit)));
  ShapeCanvas tile(tilePx, tilePx, 50);
  // Doubling the point fits the motif into 50 units; halving the result keeps it a true distance
  // in tile units.
  tile.Add([motif](Vec2 p) { return MotifDistance(motif, p * 2.f) / 2.f; }, 0.12f);
  ShapeCanvas big(widthPx, heightPx, units);
  // The motif is 90 units high, with a margin of 5 above, below and to the right.
  big.Add([motif, units](Vec2 p) { return MotifDistance(motif, (p - Vec2{units - 95, 5}) * (100.f / 90.f)) * 0.9f; },
          0.85f);
  Bitmap out(widthPx, heightPx);
  for (int y = 0; y < heightPx; ++y) {
    // The test avoids dividing by zero in a banner one row high.
    const Color base = Color::Lerp(top, bottom, heightPx > 1 ? float(y) / float(heightPx - 1) : 0.f);
    for (int x = 0; x < widthPx; ++x) {
      // The stronger of the two wins, so a tile under the large motif does not brighten it.
      const float a = std::max(tile.AlphaAt(x % tilePx, y % tilePx), big.AlphaAt(x, y));
      const Color c = Color::Lerp(base, Color::White(), a);
      out.Set(x, y, {c.r, c.g, c.b, 1});
    }
  }
  return out;
}

}  // namespace ub::PromoPictures
