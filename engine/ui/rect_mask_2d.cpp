/*
 * Works out a mask's upright bounding box and the overlap of two rectangles, with which the draw
 * builder narrows clips.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/game_object.h"

namespace ub {

Rect RectMask2D::ScreenRect() const {
  const RectTransform* rt = gameObject().rectTransform();
  if (!rt) return {};
  Vec2 c[4];
  rt->GetWorldCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect IntersectRects(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Spans 0..10 and 20..30 give 10 - 20 = -10, held at 0 so no size is negative.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace ub
