#pragma once
// Draws frames into a window with SDL's renderer: accelerated with vsync when the machine
// has it, else in software. Sized by the renderer's output in pixels (high-DPI aware).
#include <memory>
#include <string>

#include "../frame_renderer.h"
#include "../math.h"
#include "sdl_drawer.h"

struct SDL_Window;
struct SDL_Renderer;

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
  explicit WindowRenderer(SDL_Renderer* renderer);

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlDrawer> drawer_;
};

}  // namespace ub
