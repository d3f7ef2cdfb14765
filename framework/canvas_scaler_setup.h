#pragma once
// Picks the canvas's reference resolution from the screen's shape, so a layout made for
// one shape is neither cut nor stretched on another.
#include "platform/engine.h"

namespace ub {

struct CanvasScalerSetup {
  Vec2 sizeMin{1280, 720};
  Vec2 sizeMax{1280, 840};

  // The reference resolution for a screen of that size; sizeMin when it has no size.
  Vec2 ReferenceFor(Int2 screen) const;
};

}  // namespace ub
