#pragma once
// Draws one frame of the engine's UI. The SDL window and the headless image both use
// one; the device decides where the pixels go.
namespace ub {

class Engine;

class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void Draw(Engine& engine) = 0;
};

}  // namespace ub
