#pragma once
// Draws a frame's draw list onto a window's accelerated SDL renderer (in memory and in
// software, SurfaceDrawer does this job). Screen y runs up in the list and down in SDL;
// the drawer flips it.
// Textures are made on first use and kept: per sprite until the sprite dies, per text
// until it has not been drawn for a few frames. A sprite shown at half its pixels or less
// is drawn from a smaller copy (a mipmap level), since SDL samples at most 2x2 texels
// and would skip over the rest.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw_item_geometry.h"
#include "font_rasterizer.h"
#include "../ui/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace ub {

class SdlDrawer {
 public:
  // The renderer must outlive the drawer.
  explicit SdlDrawer(SDL_Renderer* renderer, std::filesystem::path fontDir = DefaultFontDir());
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // Clears to the list's colour and draws every item; presenting is the caller's job.
  void Draw(const DrawList& list);

  size_t cachedSpriteTextures() const { return sprites_.size(); }
  size_t cachedTextTextures() const { return texts_.size(); }

 private:
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;
    std::vector<SDL_Texture*> levels;  // full size first; nullptr until needed
  };
  // Everything the pixels of a text depend on; the colour is applied when drawing.
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, leftOverhang = 0, rectWidth = 0, rectHeight = 0;
    int64_t lastUsed = 0;
  };

  bool ApplyClip(const DrawItem& item);
  void DrawMeshItem(const DrawMesh& mesh);
  void DrawTextItem(const DrawText& text);
  SDL_Texture* TextureFor(const SpriteRef& sprite, int level);
  const TextTexture* TextureFor(const DrawText& text, float pixelsPerUnit);
  void Submit(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
  void Prune();

  SDL_Renderer* renderer_;
  FontRasterizer fonts_;
  SDL_Texture* white_ = nullptr;
  std::map<const Sprite*, SpriteTexture> sprites_;
  std::map<TextRaster, TextTexture> texts_;
  int outputHeight_ = 0;
  int64_t frame_ = 0;
};

}  // namespace ub
