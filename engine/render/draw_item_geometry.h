#pragma once
// What both drawers work out the same way from a draw item: the mipmap level a mesh is
// drawn from, a text's pixels and where they go on screen, and which cached pictures are
// still a sprite's.
#include <memory>
#include <optional>
#include <string>

#include "../bitmap.h"
#include "../sprite.h"
#include "../ui/draw_list.h"
#include "font_rasterizer.h"

namespace ub {

// The mipmap level for a mesh: about one texel per pixel, so no texel is skipped. Taken
// from its first triangle; a mesh is mostly drawn at one scale.
int MipLevelFor(const DrawMesh& mesh, const Bitmap& bitmap);
// The bitmap at a mipmap level: halved `level` times.
Bitmap MipLevelBitmap(const Bitmap& bitmap, int level);

// Whether a cached picture, kept by the sprite's address, was made from this very sprite
// and not from a dead one whose address has been reused.
inline bool SameSpriteOwner(const std::weak_ptr<const Sprite>& cached, const SpriteRef& sprite) {
  return !cached.owner_before(sprite) && !sprite.owner_before(cached);
}

// A text as the font rasteriser draws it at a scale, in whole pixels: also the key under
// which both drawers keep its pixels. None when it is too small to show or too large.
struct TextRaster {
  std::string text;
  FontStyle style;
  int fontPx;
  TextAnchor alignment;
  bool wrap;
  int lineSpacingMilli;
  int width, height;
  auto operator<=>(const TextRaster&) const = default;
};
std::optional<TextRaster> TextRasterFor(const DrawText& text, float pixelsPerUnit);
// The text's pixels as its raster description asks for them.
std::optional<RasterizedText> RasterizeText(FontRasterizer& fonts, const DrawText& text, const TextRaster& raster);

// A text's pixels as laid out by the font rasteriser, and their size in whole pixels.
struct TextPixels {
  int width = 0, height = 0, leftOverhang = 0, rectWidth = 0, rectHeight = 0;
};

// The four screen corners (y up) of a text's pixels, top left first, going clockwise.
// Upright and unscaled texts are put on whole pixels so glyphs stay sharp.
void TextCorners(const DrawText& text, const TextPixels& pixels, Vec2 (&corners)[4]);

}  // namespace ub
