/*
 * Walks the draw list in order, sets each item's clip and submits its triangles with
 * SDL_RenderGeometry. Meshes and texts both fetch a texture from a cache, flip y with the output
 * height read at the start of Draw, and end in Submit. After the last item the frame count moves
 * on and Prune drops textures of dead sprites and texts not drawn lately. Item order is paint
 * order, so later items cover earlier ones.
 */
#include "engine/render/sdl_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/render/draw_item_geometry.h"
#include "engine/render/texture_upload.h"

namespace ub {
namespace {

// A text is dropped at the end of the fourth draw in a row without it.
constexpr int64_t kKeepUnusedTextFrames = 4;

SDL_Color Bytes(Color c) { return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)}; }

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path fontDir)
    : renderer_(renderer), fonts_(std::move(fontDir)) {
  // Meshes without a sprite use this single white pixel, which leaves their vertex colours
  // unchanged when multiplied.
  Bitmap white(1, 1);
  white.Set(0, 0, Color::White());
  white_ = UploadTexture(renderer_, white, false);
}

SdlDrawer::~SdlDrawer() {
  for (auto& [key, t] : sprites_)
    for (SDL_Texture* level : t.levels)
      if (level) SDL_DestroyTexture(level);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  if (white_) SDL_DestroyTexture(white_);
}

void SdlDrawer::Draw(const DrawList& list) {
  int w = 0;
  // Read anew for each list, since every flip of y below depends on it and the window may have
  // been resized.
  SDL_GetRendererOutputSize(renderer_, &w, &outputHeight_);
  // SDL_RenderClear ignores the clip, but the items start from a known state this way.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color c = Bytes(list.clearColor);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : list.items) {
    if (!ApplyClip(item)) continue;
    if (const auto* mesh = std::get_if<DrawMesh>(&item.what)) DrawMeshItem(*mesh);
    else if (const auto* text = std::get_if<DrawText>(&item.what)) DrawTextItem(*text);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  ++frame_;
  Prune();
}

// False when the clip leaves nothing to draw.
bool SdlDrawer::ApplyClip(const DrawItem& item) {
  if (!item.clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
  }
  const Rect& r = *item.clip;
  // Edges are rounded rather than the size, so neighbouring clips meet without a gap: one ending
  // at 20.8 and one starting there both use 21.
  int x0 = int(std::lround(r.x)), x1 = int(std::lround(r.x + r.width));
  // In an output 600 high, a rect at y 100 with height 50 runs from 450 to 500 in SDL's direction.
  int top = outputHeight_ - int(std::lround(r.y + r.height)), bottom = outputHeight_ - int(std::lround(r.y));
  if (x1 <= x0 || bottom <= top) return false;
  SDL_Rect rect{x0, top, x1 - x0, bottom - top};
  SDL_RenderSetClipRect(renderer_, &rect);
  return true;
}

void SdlDrawer::DrawMeshItem(const DrawMesh& mesh) {
  if (mesh.vertices.empty() || mesh.indices.empty()) return;
  // One bad index drops the whole mesh. This must come before MipLevelFor, which reads vertices
  // without checking.
  for (int i : mesh.indices)
    if (i < 0 || i >= int(mesh.vertices.size())) return;
  const int level = mesh.sprite ? MipLevelFor(mesh, mesh.sprite->bitmap) : 0;
  SDL_Texture* texture = mesh.sprite ? TextureFor(mesh.sprite, level) : white_;
  if (!texture) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const DrawVertex& v : mesh.vertices)
    vertices.push_back({{v.position.x, float(outputHeight_) - v.position.y}, Bytes(v.color), {v.uv.x, v.uv.y}});
  std::vector<int> indices = mesh.indices;
  Submit(texture, vertices, indices);
}

// The texture stays owned by the cache. Levels are filled one by one, so a sprite seen at a single
// scale uploads only that level.
SDL_Texture* SdlDrawer::TextureFor(const SpriteRef& sprite, int level) {
  auto it = sprites_.find(sprite.get());
  // Without this test a new sprite at the same address would be drawn with the old one's picture.
  if (it != sprites_.end() && !SameSpriteOwner(it->second.sprite, sprite)) {  // a dead sprite's address, reused
    for (SDL_Texture* t : it->second.levels)
      if (t) SDL_DestroyTexture(t);
    sprites_.erase(it);
    it = sprites_.end();
  }
  // The entry holds a weak reference, so caching a sprite does not keep it alive.
  if (it == sprites_.end()) it = sprites_.emplace(sprite.get(), SpriteTexture{sprite, {}}).first;
  std::vector<SDL_Texture*>& levels = it->second.levels;
  if (int(levels.size()) <= level) levels.resize(size_t(level) + 1, nullptr);
  // A level whose upload gave nothing stays null and is tried again at the next draw.
  if (!levels[size_t(level)]) {
    levels[size_t(level)] = UploadTexture(renderer_, MipLevelBitmap(sprite->bitmap, level));
  }
  return levels[size_t(level)];
}

// The result points into the map, where other insertions do not move it; it holds until Prune
// removes the entry.
const SdlDrawer::TextTexture* SdlDrawer::TextureFor(const DrawText& text, float pixelsPerUnit) {
  std::optional<TextRaster> key = TextRasterFor(text, pixelsPerUnit);
  if (!key) return nullptr;
  const int w = key->width, h = key->height;
  auto it = texts_.find(*key);
  if (it == texts_.end()) {
    std::optional<RasterizedText> raster = RasterizeText(fonts_, text, *key);
    if (!raster) return nullptr;
    SDL_Texture* texture = UploadTexture(renderer_, raster->bitmap, false);
    if (!texture) return nullptr;
    it = texts_.emplace(std::move(*key), TextTexture{texture, raster->bitmap.width, raster->bitmap.height,
                                                    raster->leftOverhang, w, h, frame_})
             .first;
  }
  // Refreshed on hits as well as on new entries, otherwise a text in constant use would be pruned.
  it->second.lastUsed = frame_;
  return &it->second;
}

void SdlDrawer::DrawTextItem(const DrawText& text) {
  const Affine2& m = text.toScreen;
  // The root of the area scale gives one size for uneven scaling: 2 by 3 becomes about 2.45.
  // Rotation and mirroring do not change it.
  float scale = std::sqrt(std::abs(m.Determinant()));
  // Written as a negation so that a NaN scale is refused too.
  if (!(scale > 0) || text.text.empty() || text.rect.width <= 0 || text.rect.height <= 0) return;
  const TextTexture* t = TextureFor(text, scale);
  if (!t) return;

  Vec2 corners[4];
  TextCorners(text, {t->width, t->height, t->leftOverhang, t->rectWidth, t->rectHeight}, corners);
  SDL_Color c = Bytes(text.color);
  // These follow the order of the corners, clockwise from the top left, with v running down the
  // bitmap.
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<SDL_Vertex> quad(4);
  for (int i = 0; i < 4; ++i) quad[size_t(i)] = {{corners[i].x, float(outputHeight_) - corners[i].y}, c, uv[i]};
  std::vector<int> indices = {0, 1, 2, 0, 2, 3};
  Submit(t->texture, quad, indices);
}

void SdlDrawer::Submit(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

// Runs once per Draw, after the frame count has moved on, and passes the same beat to the fonts.
void SdlDrawer::Prune() {
  std::erase_if(sprites_, [](auto& entry) {
    // An expired sprite can never be drawn again, so its levels go at once, without the delay
    // texts get.
    if (!entry.second.sprite.expired()) return false;
    for (SDL_Texture* t : entry.second.levels)
      if (t) SDL_DestroyTexture(t);
    return true;
  });
  std::erase_if(texts_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepUnusedTextFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  fonts_.EndFrame();
}

}  // namespace ub
