#pragma once
// A canvas with the configured board templates, a generator and a playing board at the
// screen centre (scale 1: layer units are screen pixels from the centre).
#include <vector>

#include "core/complex_line_shape.h"
#include "core/shape_data.h"
#include "scenes/board_templates.h"
#include "tests/shape_builder.h"
#include "tests/ui_test_scene.h"

namespace ub::test {

struct BoardScene {
  World w;
  Canvas& canvas = MakeCanvas(w);
  BoardTemplates templates = MakeBoardTemplates(w.engine.sprites());
  SegmentGenerator& generator = AddSegmentGenerator(canvas.gameObject(), templates);
  ComplexLineShape& board = AddPlayingBoard(canvas.gameObject(), templates);

  static constexpr Color kDot{1, 0.7f, 0, 1};
  static constexpr Color kEdge{0, 0.62f, 0.9f, 1};

  void SetupBoard(const ShapeData& shape) { board.SetupShape(shape, generator, kDot, kEdge); }
};

}  // namespace ub::test
