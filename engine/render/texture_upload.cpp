/*
 * Prepares bitmaps for filtered drawing and creates SDL textures from them. UploadTexture can
 * first run BleedIntoTransparent on a copy, leaving the caller's bitmap untouched, while HalfSize
 * builds a separate smaller bitmap. Both pixel steps keep the colour of clear pixels from tinting
 * visible ones.
 */
#include "engine/render/texture_upload.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"

namespace ub {

void BleedIntoTransparent(Bitmap& bitmap, int passes) {
  const int w = bitmap.width, h = bitmap.height;
  std::vector<uint8_t> filled(size_t(w) * h);
  for (int i = 0; i < w * h; ++i) filled[i] = bitmap.rgba[size_t(i) * 4 + 3] > 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Newly coloured pixels go into a copy of the mask, so they don't serve as sources until the
    // next pass. The colour thus spreads one pixel per pass, whatever the scan order.
    std::vector<uint8_t> next = filled;
    bool changed = false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (filled[size_t(y) * w + x]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if ((dx || dy) && bitmap.Contains(nx, ny) && filled[size_t(ny) * w + nx]) {
              const uint8_t* p = bitmap.Pixel(nx, ny);
              for (int c = 0; c < 3; ++c) sum[c] += p[c];
              ++n;
            }
          }
        if (!n) continue;
        uint8_t* p = bitmap.Pixel(x, y);
        // Only the colour is written; alpha stays 0, so the pixel remains invisible.
        for (int c = 0; c < 3; ++c) p[c] = uint8_t(sum[c] / n);
        next[size_t(y) * w + x] = 1;
        changed = true;
      }
    filled = std::move(next);
    if (!changed) break;
  }
}

Bitmap HalfSize(const Bitmap& bitmap) {
  Bitmap out(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      int n = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // The clamp matters when a side is 1 pixel: both samples then read the same row or
          // column. A side of 0 gives -1 and is skipped, leaving n at 0.
          int sx = std::min(2 * x + dx, bitmap.width - 1), sy = std::min(2 * y + dy, bitmap.height - 1);
          if (sx < 0 || sy < 0) continue;
          const uint8_t* p = bitmap.Pixel(sx, sy);
          // One opaque texel of value 200 beside three clear ones gives 200 * 255 / 255 = 200,
          // with alpha 255 / 4 = 63: fainter, but not darker.
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
          sum[3] += p[3];
          ++n;
        }
      uint8_t* q = out.Pixel(x, y);
      if (sum[3] > 0)
        for (int c = 0; c < 3; ++c) q[c] = uint8_t(sum[c] / sum[3]);
      q[3] = uint8_t(n ? sum[3] / n : 0);
    }
  return out;
}

SDL_Texture* UploadTexture(SDL_Renderer* renderer, const Bitmap& bitmap, bool bleedEdges) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  Bitmap bled;
  if (bleedEdges) {
    bled = bitmap;
    BleedIntoTransparent(bled);
  }
  const Bitmap& pixels = bleedEdges ? bled : bitmap;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture) {
    Log::Error(std::string("Renderer: cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace ub
