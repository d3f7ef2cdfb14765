/*
 * Turns draw items into whole-pixel sizes, mipmap levels and screen corners without touching any
 * renderer. A text goes first through TextRasterFor, whose result is both cache key and raster
 * size, then through RasterizeText, and TextCorners lays the finished pixels over the text's rect.
 * Meshes need only a level from MipLevelFor, which MipLevelBitmap then produces.
 */
#include "engine/render/draw_item_geometry.h"

#include <cmath>

#include "engine/render/texture_upload.h"

namespace ub {

std::optional<TextRaster> TextRasterFor(const DrawText& text, float pixelsPerUnit) {
  constexpr int kMaxSide = 8192;  // per side of a text's rect
  const int fontPx = int(std::lround(text.fontSize * pixelsPerUnit));
  const int w = int(std::lround(text.rect.width * pixelsPerUnit));
  const int h = int(std::lround(text.rect.height * pixelsPerUnit));
  // Checked after rounding, so a text that rounds to zero pixels on a side is dropped as well.
  if (fontPx <= 0 || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  // Spacing is kept in thousandths, 1.2 as 1200, so the key compares whole numbers. Colour is left
  // out, which lets differently coloured texts share pixels.
  return TextRaster{text.text, text.style, fontPx, text.alignment, text.wrap,
                    int(std::lround(text.lineSpacing * 1000)), w, h};
}

std::optional<RasterizedText> RasterizeText(FontRasterizer& fonts, const DrawText& text, const TextRaster& raster) {
  return fonts.Rasterize(text.text, text.style, raster.fontPx, text.alignment, text.wrap, text.lineSpacing,
                         raster.width, raster.height);
}

Bitmap MipLevelBitmap(const Bitmap& bitmap, int level) {
  Bitmap out = bitmap;
  for (int i = 0; i < level; ++i) out = HalfSize(out);
  return out;
}

// Indices must already be in range, as they are used unchecked here.
int MipLevelFor(const DrawMesh& mesh, const Bitmap& bitmap) {
  const auto& v = mesh.vertices;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const DrawVertex &a = v[size_t(mesh.indices[i])], &b = v[size_t(mesh.indices[i + 1])],
                     &c = v[size_t(mesh.indices[i + 2])];
    // Both areas are cross products, twice the triangle's area, so the factor cancels in the
    // ratio.
    float screen = std::abs((b.position - a.position).Cross(c.position - a.position));
    Vec2 tb = b.uv - a.uv, tc = c.uv - a.uv;
    float texels = std::abs(tb.Cross(tc)) * float(bitmap.width) * float(bitmap.height);
    // Triangles without area on screen or in the texture say nothing about scale; the next one is
    // tried.
    if (screen < 1e-3f || texels <= 0) continue;
    float ratio = std::sqrt(texels / screen);
    int level = 0;
    // A 256 x 256 sprite shown 60 pixels wide has a ratio of 4.27, then 2.13, then 1.07: level 2.
    // The shifts stop before a side would reach zero.
    while (ratio >= 2 && (bitmap.width >> (level + 1)) > 0 && (bitmap.height >> (level + 1)) > 0) {
      ratio /= 2;
      ++level;
    }
    return level;
  }
  return 0;
}

void TextCorners(const DrawText& text, const TextPixels& t, Vec2 (&corners)[4]) {
  const Affine2& m = text.toScreen;
  // The texture's corners in local units: texels are laid over the rect, the overhang
  // continues at the same density.
  float ux = text.rect.width / float(t.rectWidth), uy = text.rect.height / float(t.rectHeight);
  // With 0.5 units per texel, an overhang of 10 texels starts the quad 5 units left of the rect.
  float left = text.rect.x - float(t.leftOverhang) * ux, right = left + float(t.width) * ux;
  float top = text.rect.y + text.rect.height, bottom = top - float(t.height) * uy;
  corners[0] = m.Apply({left, top});
  corners[1] = m.Apply({right, top});
  corners[2] = m.Apply({right, bottom});
  corners[3] = m.Apply({left, bottom});
  bool upright = std::abs(m.b) < 1e-5f && std::abs(m.c) < 1e-5f && m.a > 0 && std::abs(m.a - m.d) < 1e-5f * m.a;
  if (upright) {
    // Only this corner is rounded; the others follow from the texture's size, so each texel covers
    // exactly one pixel. Rounding every corner by itself could stretch the quad by a pixel.
    Vec2 tl{std::round(corners[0].x), std::round(corners[0].y)};
    float w = float(t.width), h = float(t.height);
    corners[0] = tl;
    corners[1] = {tl.x + w, tl.y};
    corners[2] = {tl.x + w, tl.y - h};
    corners[3] = {tl.x, tl.y - h};
  }
}

}  // namespace ub
