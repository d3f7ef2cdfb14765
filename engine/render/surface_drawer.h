#pragma once
// Draws a frame's draw list into pixels in memory (headless runs, screenshots, tests) with
// the engine's own triangle filler: every triangle smooth-sampled and edge-exact, the same
// picture on every machine. Screen y runs up in the list and down in the pixels.
// Pictures are prepared on first use and kept like a window's textures: per sprite (and
// mipmap level) until the sprite dies, per text until it has not been drawn for a few
// frames.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../bitmap.h"
#include "../ui/draw_list.h"
#include "draw_item_geometry.h"
#include "font_rasterizer.h"
#include "triangle_filler.h"

namespace ub {

class SurfaceDrawer {
 public:
  explicit SurfaceDrawer(std::filesystem::path fontDir = DefaultFontDir());

  // Clears `target` to the list's colour and draws every item into it.
  void Draw(const DrawList& list, Bitmap& target);

  size_t cachedSpriteTextures() const { return sprites_.size(); }
  size_t cachedTextTextures() const { return texts_.size(); }

 private:
  struct SpritePictures {
    std::weak_ptr<const Sprite> sprite;
    std::vector<std::unique_ptr<TexelPicture>> levels;  // full size first; empty until needed
  };
  // Everything the pixels of a text depend on; the colour is applied when drawing.
  struct TextPicture {
    TexelPicture texels;
    int leftOverhang = 0, rectWidth = 0, rectHeight = 0;
    int64_t lastUsed = 0;
  };

  void DrawMeshItem(const DrawMesh& mesh, Bitmap& target, const PixelClip& clip);
  void DrawTextItem(const DrawText& text, Bitmap& target, const PixelClip& clip);
  const TexelPicture* PictureFor(const SpriteRef& sprite, int level);
  const TextPicture* PictureFor(const DrawText& text, float pixelsPerUnit);
  void Prune();

  FontRasterizer fonts_;
  std::map<const Sprite*, SpritePictures> sprites_;
  std::map<TextRaster, TextPicture> texts_;
  int64_t frame_ = 0;
};

}  // namespace ub
