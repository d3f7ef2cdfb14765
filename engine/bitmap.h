#pragma once
// A picture in memory: straight (non-premultiplied) RGBA8, row 0 at the top. Pictures are
// drawn into these at start-up and uploaded as textures afterwards.
#include <cstdint>
#include <vector>

#include "math.h"

namespace ub {

// A colour channel, 0..1 (clamped), as a byte.
uint8_t ChannelByte(float v);

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  Bitmap() = default;
  Bitmap(int w, int h);  // fully transparent

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The four bytes of a pixel; the pixel must lie inside the picture.
  uint8_t* Pixel(int x, int y) { return rgba.data() + (size_t(y) * width + x) * 4; }
  const uint8_t* Pixel(int x, int y) const { return rgba.data() + (size_t(y) * width + x) * 4; }

  // Outside the picture reads as clear and writes are dropped, so shapes may overhang.
  Color At(int x, int y) const;
  void Set(int x, int y, Color c);
  // Source-over compositing of c, its alpha scaled by coverage (0..1), in straight alpha.
  void BlendOver(int x, int y, Color c, float coverage);
};

}  // namespace ub
