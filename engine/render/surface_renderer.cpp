#include "engine/render/surface_renderer.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/png_writer.h"
#include "engine/ui/ui_draw_builder.h"

namespace ub {

SurfaceRenderer::SurfaceRenderer(Int2 size, std::filesystem::path fontDir) : fontDir_(std::move(fontDir)) {
  Resize(size);
}

SurfaceRenderer::~SurfaceRenderer() { Release(); }

void SurfaceRenderer::Release() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

void SurfaceRenderer::Resize(Int2 size) {
  Release();
  size_ = size;
  if (size.x <= 0 || size.y <= 0) return;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("SurfaceRenderer: cannot draw in memory: ") + SDL_GetError());
    Release();
    return;
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer_, fontDir_);
}

void SurfaceRenderer::Draw(Engine& engine) {
  if (!(engine.screenSize() == size_)) Resize(engine.screenSize());
  Draw(BuildDrawList(engine));
}

void SurfaceRenderer::Draw(const DrawList& list) {
  if (!drawer_) return;
  drawer_->Draw(list);
  SDL_RenderFlush(renderer_);
}

Bitmap SurfaceRenderer::Snapshot() const {
  if (!surface_) return {};
  Bitmap out(surface_->w, surface_->h);
  SDL_LockSurface(surface_);
  for (int y = 0; y < surface_->h; ++y)
    std::memcpy(out.Pixel(0, y), static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                size_t(surface_->w) * 4);
  SDL_UnlockSurface(surface_);
  return out;
}

bool SurfaceRenderer::SavePng(const std::filesystem::path& file) const { return WritePng(file, Snapshot()); }

}  // namespace ub
