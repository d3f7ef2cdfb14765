/*
 * Keeps one in-memory frame and the SurfaceDrawer that fills it, following the engine's screen
 * size when drawn from an engine.
 */
#include "engine/render/surface_renderer.h"

#include "engine/engine.h"
#include "engine/render/png_writer.h"
#include "engine/ui/ui_draw_builder.h"

namespace ub {

SurfaceRenderer::SurfaceRenderer(Int2 size, std::filesystem::path fontDir) : fontDir_(std::move(fontDir)) {
  Resize(size);
}

SurfaceRenderer::~SurfaceRenderer() = default;

void SurfaceRenderer::Resize(Int2 size) {
  size_ = size;
  // An empty size drops the drawer as well, which makes ok() false and Draw a no-op.
  if (size.x <= 0 || size.y <= 0) {
    frame_ = {};
    drawer_.reset();
    return;
  }
  frame_ = Bitmap(size.x, size.y);
  // The drawer survives a change between valid sizes, so its cached pictures do too.
  if (!drawer_) drawer_ = std::make_unique<SurfaceDrawer>(fontDir_);
}

void SurfaceRenderer::Draw(Engine& engine) {
  if (!(engine.screenSize() == size_)) Resize(engine.screenSize());
  Draw(BuildDrawList(engine));
}

void SurfaceRenderer::Draw(const DrawList& list) {
  if (drawer_) drawer_->Draw(list, frame_);
}

bool SurfaceRenderer::SavePng(const std::filesystem::path& file) const { return WritePng(file, frame_); }

}  // namespace ub
