#pragma once
// Draws frames in memory, for headless runs and tests: no display needed. The picture can
// be read back or saved as a PNG.
#include <filesystem>
#include <memory>

#include "../bitmap.h"
#include "../frame_renderer.h"
#include "surface_drawer.h"

namespace ub {

class SurfaceRenderer : public FrameRenderer {
 public:
  explicit SurfaceRenderer(Int2 size = {720, 1280}, std::filesystem::path fontDir = DefaultFontDir());
  ~SurfaceRenderer() override;
  SurfaceRenderer(const SurfaceRenderer&) = delete;
  SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

  // The engine's UI at the engine's screen size (the picture follows size changes).
  void Draw(Engine& engine) override;
  void Draw(const DrawList& list);

  Int2 size() const { return size_; }
  bool ok() const { return drawer_ != nullptr; }
  const SurfaceDrawer* drawer() const { return drawer_.get(); }
  // The last frame, row 0 at the top.
  Bitmap Snapshot() const { return frame_; }
  bool SavePng(const std::filesystem::path& file) const;

 private:
  void Resize(Int2 size);

  std::filesystem::path fontDir_;
  Int2 size_{};
  Bitmap frame_;
  std::unique_ptr<SurfaceDrawer> drawer_;
};

}  // namespace ub
