/*
 * Sizes the canvas and turns its finished alpha values into a white bitmap.
 */
#include "engine/shape_canvas.h"

#include <cmath>

namespace ub {

// Negative sizes become 0; width_ must be initialised before pxPerUnit_ and alpha_, which are
// computed from its clamped value.
ShapeCanvas::ShapeCanvas(int widthPx, int heightPx, float unitsAcross)
    : width_(std::max(widthPx, 0)),
      height_(std::max(heightPx, 0)),
      pxPerUnit_(unitsAcross > 0 ? float(width_) / unitsAcross : 1.f),
      alpha_(size_t(width_) * height_, 0.f) {}

Bitmap ShapeCanvas::ToBitmap() const {
  Bitmap out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      uint8_t* p = out.Pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(std::lround(alpha_[Index(x, y)] * 255.f));
    }
  }
  return out;
}

}  // namespace ub
