/*
 * Shows draw lists in a window along one of two paths, fixed at construction. With an accelerated
 * renderer, SdlDrawer draws straight to it; with a software one, SurfaceDrawer fills frame_, which
 * is then uploaded to a streaming texture and copied out. Either way Draw ends by presenting.
 */
#include "engine/render/window_renderer.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/ui/ui_draw_builder.h"

namespace ub {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window* window, std::string* error) {
  // Each attempt asks for less: vsync goes first, then acceleration.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
  if (known)
    Log::Info(std::string("WindowRenderer: ") + info.name +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
  // If the renderer's info can't be read, it is treated as accelerated.
  const bool software = known && (info.flags & SDL_RENDERER_SOFTWARE);
  return std::unique_ptr<WindowRenderer>(new WindowRenderer(renderer, software));
}

WindowRenderer::WindowRenderer(SDL_Renderer* renderer, bool software) : renderer_(renderer) {
  if (software) inMemory_ = std::make_unique<SurfaceDrawer>();
  else drawer_ = std::make_unique<SdlDrawer>(renderer);
}

WindowRenderer::~WindowRenderer() {
  // Members are destroyed after this body, which would be too late: the renderer is gone by then.
  drawer_.reset();  // its textures belong to the renderer
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  SDL_DestroyRenderer(renderer_);
}

void WindowRenderer::Draw(Engine& engine) { Draw(BuildDrawList(engine)); }

void WindowRenderer::Draw(const DrawList& list) {
  if (inMemory_) DrawInMemory(list);
  else drawer_->Draw(list);
  SDL_RenderPresent(renderer_);
}

void WindowRenderer::DrawInMemory(const DrawList& list) {
  const Int2 size = OutputSize();
  if (size.x <= 0 || size.y <= 0) return;
  // frame_ takes the new size even if the texture fails, so the failure is logged once and not on
  // every frame.
  if (frame_.width != size.x || frame_.height != size.y) {  // tried once per size
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    frame_ = Bitmap(size.x, size.y);
    frameTexture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
    // The finished frame replaces what the window held; its alpha must not blend with it.
    if (frameTexture_) SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    else Log::Error(std::string("WindowRenderer: cannot make the frame's texture: ") + SDL_GetError());
  }
  if (!frameTexture_) return;
  inMemory_->Draw(list, frame_);
  SDL_UpdateTexture(frameTexture_, nullptr, frame_.rgba.data(), frame_.width * 4);
  SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
}

Int2 WindowRenderer::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

}  // namespace ub
