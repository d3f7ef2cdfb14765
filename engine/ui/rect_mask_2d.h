#pragma once
// Clips what its object and the objects below it draw to its rectangle on screen, and
// lets the pointer hit only what is left visible. Masks inside masks clip to what both
// leave. The rectangle is taken upright: a rotated mask clips to its bounding box.
#include "../component.h"
#include "../transform.h"

namespace ub {

class RectMask2D : public Component {
 public:
  // The object's rectangle on screen, upright.
  Rect ScreenRect() const;
};

// What both rectangles cover; zero-sized when they do not meet.
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace ub
