#pragma once
// Draws frames into a window with SDL's renderer: accelerated with vsync when the machine
// has it. Without, the frame is drawn in memory as headless runs draw it (SDL's own
// software drawing misplaces texels and steps along triangle edges) and copied to the
// window. Sized by the renderer's output in pixels (high-DPI aware).
#include <memory>
#include <string>

#include "../bitmap.h"
#include "../frame_renderer.h"
#include "../math.h"
#include "sdl_drawer.h"
#include "surface_drawer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace ub {

class WindowRenderer : public FrameRenderer {
 public:
  // nullptr, with the reason in `error`, when no renderer can be made for the window.
  static std::unique_ptr<WindowRenderer> Create(SDL_Window* window, std::string* error);
  ~WindowRenderer() override;
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  void Draw(Engine& engine) override;
  void Draw(const DrawList& list);
  Int2 OutputSize() const;

 private:
  WindowRenderer(SDL_Renderer* renderer, bool software);
  void DrawInMemory(const DrawList& list);

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlDrawer> drawer_;          // accelerated
  std::unique_ptr<SurfaceDrawer> inMemory_;    // software: the frame in memory, then copied
  Bitmap frame_;
  SDL_Texture* frameTexture_ = nullptr;
};

}  // namespace ub
