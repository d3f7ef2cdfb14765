/*
 * Converts between float colours and the bytes of a picture, and composites one colour over
 * another.
 */
#include "engine/bitmap.h"

#include <algorithm>
#include <cmath>

namespace ub {

// Rounds to the nearest byte: 0.5 becomes 127.5, which lround takes to 128.
uint8_t ChannelByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Negative sizes become 0. The buffer is sized from the clamped members, so width and height must
// stay declared before rgba.
Bitmap::Bitmap(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), rgba(size_t(width) * height * 4, 0) {}

Color Bitmap::At(int x, int y) const {
  if (!Contains(x, y)) return Color::Clear();
  const uint8_t* p = Pixel(x, y);
  return Color::Bytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::Set(int x, int y, Color c) {
  if (!Contains(x, y)) return;
  uint8_t* p = Pixel(x, y);
  p[0] = ChannelByte(c.r);
  p[1] = ChannelByte(c.g);
  p[2] = ChannelByte(c.b);
  p[3] = ChannelByte(c.a);
}

void Bitmap::BlendOver(int x, int y, Color c, float coverage) {
  if (!Contains(x, y)) return;
  const float srcA = std::clamp(c.a * coverage, 0.f, 1.f);
  // Past this point outA is above zero, so mix can divide by it.
  if (srcA <= 0) return;
  const Color dst = At(x, y);
  const float keep = dst.a * (1 - srcA);
  const float outA = srcA + keep;
  // Colours are weighted by how much each layer shows, then un-premultiplied again.
  auto mix = [&](float s, float d) { return (s * srcA + d * keep) / outA; };
  Set(x, y, {mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b), outA});
}

}  // namespace ub
