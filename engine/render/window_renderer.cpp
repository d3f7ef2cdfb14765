#include "engine/render/window_renderer.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/ui/ui_draw_builder.h"

namespace ub {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window* window, std::string* error) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    Log::Info(std::string("WindowRenderer: ") + info.name +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
  return std::unique_ptr<WindowRenderer>(new WindowRenderer(renderer));
}

WindowRenderer::WindowRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), drawer_(std::make_unique<SdlDrawer>(renderer)) {}

WindowRenderer::~WindowRenderer() {
  drawer_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
}

void WindowRenderer::Draw(Engine& engine) { Draw(BuildDrawList(engine)); }

void WindowRenderer::Draw(const DrawList& list) {
  drawer_->Draw(list);
  SDL_RenderPresent(renderer_);
}

Int2 WindowRenderer::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

}  // namespace ub
