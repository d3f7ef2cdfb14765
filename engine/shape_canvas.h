#pragma once
// Coverage painting from signed distances. A canvas holds one alpha value per pixel; shapes
// are added, cut out or dimmed in design units, and the result becomes a white picture
// that the game tints. Edges fade over about one pixel, so they stay smooth at any size.
#include <algorithm>
#include <vector>

#include "bitmap.h"
#include "math.h"

namespace ub {

class ShapeCanvas {
 public:
  // unitsAcross design units span the width; y grows downwards like bitmap rows.
  // Distance functions must be true distances or bounds built from them with min, max,
  // abs and offsets (as in sdf.h): the canvas relies on that to skip empty space.
  ShapeCanvas(int widthPx, int heightPx, float unitsAcross);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float PixelsPerUnit() const { return pxPerUnit_; }

  // Union: every pixel takes at least the shape's coverage times alpha.
  template <class DistanceFn>
  void Add(DistanceFn&& distance, float alpha = 1) {
    Apply(distance, [alpha](float& a, float cover) { a = std::max(a, cover * alpha); });
  }
  // Removes the shape, leaving it transparent.
  template <class DistanceFn>
  void Cut(DistanceFn&& distance) {
    Apply(distance, [](float& a, float cover) { a *= 1 - cover; });
  }
  // Lowers what is already there to at most alpha inside the shape: quieter details.
  template <class DistanceFn>
  void Dim(DistanceFn&& distance, float alpha) {
    Apply(distance, [alpha](float& a, float cover) { a += (std::min(a, alpha) - a) * cover; });
  }
  // Sets alpha directly from a function of the design-space point (gradients, glows).
  template <class AlphaFn>
  void Paint(AlphaFn&& alphaAt) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) alpha_[Index(x, y)] = std::clamp(float(alphaAt(Centre(x, y))), 0.f, 1.f);
  }

  float AlphaAt(int x, int y) const { return alpha_[Index(x, y)]; }
  Bitmap ToBitmap() const;  // white, alpha from the canvas

 private:
  size_t Index(int x, int y) const { return size_t(y) * width_ + x; }
  Vec2 Centre(int x, int y) const { return {(x + 0.5f) / pxPerUnit_, (y + 0.5f) / pxPerUnit_}; }

  template <class DistanceFn, class Op>
  void Apply(DistanceFn& distance, Op op) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_;) {
        // Distance in pixels; coverage ramps from 1 to 0 across the edge.
        const float d = float(distance(Centre(x, y))) * pxPerUnit_;
        const float cover = std::clamp(0.5f - d, 0.f, 1.f);
        if (cover > 0) op(alpha_[Index(x, y)], cover);
        // A distance changes no faster than the point moves, so the shape cannot reach
        // the next d - 0.5 pixels of this row: jump over them.
        x += d >= 2 ? int(d - 0.5f) : 1;
      }
    }
  }

  int width_, height_;
  float pxPerUnit_;
  std::vector<float> alpha_;
};

}  // namespace ub
