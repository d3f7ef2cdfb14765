#pragma once
// The playing part of the game screen: the drawing area that takes the touches, the board
// with its stroke and hint hand, and the drawing processor wired to them.
#include "core/complex_line_shape.h"
#include "core/draw_hinter.h"
#include "core/draw_processor.h"
#include "core/rect_drag.h"
#include "platform/ui.h"

namespace ub {

struct DrawingArea {
  DrawProcessor& processor;
  ComplexLineShape& board;
  DrawHinter& hinter;
  RectDrag& drag;
  Image& hand;
};

// Under `root` (a canvas element), centred at `centre`; the board area is the shared
// board measures, the touch area a margin wider.
DrawingArea AddDrawingArea(GameObject& root, Vec2 centre);

}  // namespace ub
