/*
 * Holds the colour, hit test and quad building that drawn UI elements share. The tint is kept
 * apart from the colour and joined with it only in DrawColor.
 */
#include "engine/ui/graphic.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween_manager.h"

namespace ub {

void Graphic::CrossFadeTint(Color target, float seconds) {
  TweenManager& tweens = engine().tweens();
  // The tint's address is the key, so this ends an earlier fade without touching the object's
  // other tweens. Otherwise the old fade could go on writing over the new colour, even one set at
  // once.
  tweens.Kill(&tint_);
  if (seconds <= 0) {
    tint_ = target;
    return;
  }
  tweens.FromCurrent(gameObject(), &tint_, seconds, [this] { return tint_; }, [this](Color c) { tint_ = c; }, target)
      .SetEase(Ease::Linear)
      .SetUnscaled();
}

bool Graphic::HitTest(Vec2 screen) const {
  const RectTransform* rt = gameObject().rectTransform();
  return rt && rt->ContainsScreenPoint(screen);
}

Color Graphic::DrawColor(float alpha) const {
  Color c = color * tint_;
  c.a *= alpha;
  return c;
}

void AppendQuad(DrawMesh& mesh, const Affine2& toScreen, Rect r, Rect uv, Color color) {
  // Indices are offset by the vertices already there, so one mesh can hold many quads: the second
  // uses 4, 5, 6 and 4, 6, 7.
  int base = int(mesh.vertices.size());
  // Bottom left, top left, top right, bottom right; uv v runs down the bitmap.
  mesh.vertices.push_back({toScreen.Apply({r.x, r.y}), {uv.x, uv.y + uv.height}, color});
  mesh.vertices.push_back({toScreen.Apply({r.x, r.y + r.height}), {uv.x, uv.y}, color});
  mesh.vertices.push_back({toScreen.Apply({r.x + r.width, r.y + r.height}), {uv.x + uv.width, uv.y}, color});
  mesh.vertices.push_back({toScreen.Apply({r.x + r.width, r.y}), {uv.x + uv.width, uv.y + uv.height}, color});
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

}  // namespace ub
