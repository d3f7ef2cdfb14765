#pragma once
// Fills textured triangles into straight-alpha RGBA8 pixels, for drawing in memory.
// Triangles that share an edge cover each pixel along it exactly once (pixel centres, a
// fixed tie rule), so a quad's two halves meet without a step or a seam. Textures are
// sampled bilinearly at texel centres, so a picture's outer row and column show like the
// others and a magnified picture stays smooth instead of turning to blocks.
#include <cstdint>
#include <vector>

#include "../bitmap.h"
#include "../math.h"

namespace ub {

// A picture prepared for sampling: premultiplied RGBA8, so filtering across an edge
// blends towards clear instead of towards the colour of the clear pixels.
struct TexelPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  static TexelPicture From(const Bitmap& bitmap);
};

struct FillVertex {
  Vec2 position;  // pixels, y down, (0, 0) the top left corner of the top left pixel
  Vec2 uv;        // 0..1 across the picture
  Color color;    // straight alpha; multiplies the picture
};

struct PixelClip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
};

// Source-over blends the triangle into `target` within `clip`; no picture: plain colour.
void FillTriangle(Bitmap& target, const PixelClip& clip, const FillVertex (&v)[3], const TexelPicture* picture);

}  // namespace ub
