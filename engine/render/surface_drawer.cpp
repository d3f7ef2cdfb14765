/*
 * Turns a draw list into pixels by passing meshes and text quads to FillTriangle in list order, so
 * later items blend over earlier ones. Draw clears the target, works out a clip per item and hands
 * it to DrawMeshItem or DrawTextItem, which take prepared pictures from two caches through
 * PictureFor. Pruning waits until the last item is drawn, so a picture pointer stays valid while
 * its triangles are filled.
 */
#include "engine/render/surface_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_item_geometry.h"
#include "engine/render/texture_upload.h"

namespace ub {
namespace {

// A text last drawn in frame 10 is dropped at the end of frame 14: the counter then reads 15, and
// 15 - 10 exceeds 4.
constexpr int64_t kKeepUnusedTextPictures = 4;

// A screen point (y up) to the pixels (y down).
Vec2 ToPixels(Vec2 p, int height) { return {p.x, float(height) - p.y}; }

}  // namespace

SurfaceDrawer::SurfaceDrawer(std::filesystem::path fontDir) : fonts_(std::move(fontDir)) {}

void SurfaceDrawer::Draw(const DrawList& list, Bitmap& target) {
  const uint8_t clear[4] = {ChannelByte(list.clearColor.r), ChannelByte(list.clearColor.g), ChannelByte(list.clearColor.b),
                            ChannelByte(list.clearColor.a)};
  for (size_t i = 0; i + 3 < target.rgba.size(); i += 4) std::copy(clear, clear + 4, target.rgba.begin() + long(i));
  for (const DrawItem& item : list.items) {
    PixelClip clip{0, 0, target.width, target.height};
    if (item.clip) {
      const Rect& r = *item.clip;
      // Flipping y swaps the edges: on a target 100 high, a rect with y 10 and height 20 gives
      // rows 70 to 90. Each edge is rounded as a sum, not as origin plus rounded size, so rects
      // that share an edge meet without a gap.
      clip = {int(std::lround(r.x)), target.height - int(std::lround(r.y + r.height)), int(std::lround(r.x + r.width)),
              target.height - int(std::lround(r.y))};
      if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) continue;
    }
    if (const auto* mesh = std::get_if<DrawMesh>(&item.what)) DrawMeshItem(*mesh, target, clip);
    else if (const auto* text = std::get_if<DrawText>(&item.what)) DrawTextItem(*text, target, clip);
  }
  ++frame_;
  Prune();
}

void SurfaceDrawer::DrawMeshItem(const DrawMesh& mesh, Bitmap& target, const PixelClip& clip) {
  if (mesh.vertices.empty() || mesh.indices.empty()) return;
  // One index out of range drops the whole mesh before a pixel is written, so the loop below can
  // index without checks.
  for (int i : mesh.indices)
    if (i < 0 || i >= int(mesh.vertices.size())) return;
  const TexelPicture* picture = nullptr;
  if (mesh.sprite) {
    picture = PictureFor(mesh.sprite, MipLevelFor(mesh, mesh.sprite->bitmap));
    if (!picture) return;
  }
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    FillVertex triangle[3];
    for (int k = 0; k < 3; ++k) {
      const DrawVertex& v = mesh.vertices[size_t(mesh.indices[i + size_t(k)])];
      triangle[k] = {ToPixels(v.position, target.height), v.uv, v.color};
    }
    FillTriangle(target, clip, triangle, picture);
  }
}

const TexelPicture* SurfaceDrawer::PictureFor(const SpriteRef& sprite, int level) {
  if (sprite->bitmap.width <= 0 || sprite->bitmap.height <= 0) return nullptr;
  auto it = sprites_.find(sprite.get());
  // The map is keyed by raw address, so a new sprite can land on a dead one's key; without the
  // owner check it would show the old picture.
  if (it != sprites_.end() && !SameSpriteOwner(it->second.sprite, sprite)) {  // a dead sprite's address, reused
    sprites_.erase(it);
    it = sprites_.end();
  }
  if (it == sprites_.end()) it = sprites_.emplace(sprite.get(), SpritePictures{sprite, {}}).first;
  auto& levels = it->second.levels;
  if (int(levels.size()) <= level) levels.resize(size_t(level) + 1);
  // Levels are built one by one on demand. Being held by unique_ptr, they stay put when the vector
  // grows for a deeper level.
  if (!levels[size_t(level)]) {
    levels[size_t(level)] = std::make_unique<TexelPicture>(TexelPicture::From(MipLevelBitmap(sprite->bitmap, level)));
  }
  return levels[size_t(level)].get();
}

const SurfaceDrawer::TextPicture* SurfaceDrawer::PictureFor(const DrawText& text, float pixelsPerUnit) {
  std::optional<TextRaster> key = TextRasterFor(text, pixelsPerUnit);
  if (!key) return nullptr;
  // Copied out now because the key is moved into the map below.
  const int w = key->width, h = key->height;
  auto it = texts_.find(*key);
  if (it == texts_.end()) {
    std::optional<RasterizedText> raster = RasterizeText(fonts_, text, *key);
    if (!raster || raster->bitmap.width <= 0 || raster->bitmap.height <= 0) return nullptr;
    it = texts_.emplace(std::move(*key), TextPicture{TexelPicture::From(raster->bitmap), raster->leftOverhang, w, h, frame_})
             .first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SurfaceDrawer::DrawTextItem(const DrawText& text, Bitmap& target, const PixelClip& clip) {
  // The determinant is an area factor, so its root is the length scale: doubling both axes gives
  // 4, hence 2. The negated test below also rejects NaN.
  float scale = std::sqrt(std::abs(text.toScreen.Determinant()));
  if (!(scale > 0) || text.text.empty() || text.rect.width <= 0 || text.rect.height <= 0) return;
  const TextPicture* t = PictureFor(text, scale);
  if (!t) return;
  Vec2 corners[4];
  TextCorners(text, {t->texels.width, t->texels.height, t->leftOverhang, t->rectWidth, t->rectHeight}, corners);
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  FillVertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {ToPixels(corners[i], target.height), uv[i], text.color};
  // Both halves use the diagonal from corner 0 to corner 2, whose pixels the filler gives to just
  // one of them.
  FillTriangle(target, clip, {quad[0], quad[1], quad[2]}, &t->texels);
  FillTriangle(target, clip, {quad[0], quad[2], quad[3]}, &t->texels);
}

void SurfaceDrawer::Prune() {
  std::erase_if(sprites_, [](auto& entry) { return entry.second.sprite.expired(); });
  std::erase_if(texts_, [&](auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedTextPictures; });
  fonts_.EndFrame();
}

}  // namespace ub
