#pragma once
// The board's parts as a scene configures them: the pictures, idle colours and stroke
// extras of the dot, the dot effect and the three kinds of segment, a generator with a
// pool per kind, and boards with their two layers.
//
// A screen makes a board like this:
//   BoardTemplates templates = MakeBoardTemplates(engine.sprites());
//   SegmentGenerator& generator = AddSegmentGenerator(canvasObject, templates);
//   ComplexLineShape& board = AddPlayingBoard(boardArea, templates);
//   board.dotSize = ...;  // sizes per screen, before SetupShape
//   board.SetupShape(shape, generator, dotColor, edgeColor);
//   board.PlayCreateAnimation(0.01f);
#include <string>

#include "core/complex_line_shape.h"
#include "core/segment_generator.h"
#include "core/stroke_shape.h"
#include "core/ui_template.h"
#include "platform/ui.h"

namespace ub {

struct BoardTemplates {
  UITemplate dot;        // a filled circle with a thin lighter ring; takes hits
  UITemplate dotEffect;  // a ring in the dot colour, for ripples and the burst
  UITemplate normalSegment;
  UITemplate arrowSegment;
  UITemplate repeatSegment;
};

BoardTemplates MakeBoardTemplates(SpriteLibrary& sprites);

// A child of the board stretched over it, for one drawing layer (dots, segments, stroke).
GameObject& AddBoardLayer(GameObject& board, const std::string& name);

// A generator on its own element under `parent`, with the dot template and one pool per
// segment type. New parts wait under it, so it should not be shown itself (it has no
// picture); boards move the parts onto their layers.
SegmentGenerator& AddSegmentGenerator(GameObject& parent, const BoardTemplates& templates,
                                      const std::string& name = "SegmentGenerator");

// A board element centred in `parent` with its segment layer below its dot layer.
ComplexLineShape& AddPlayingBoard(GameObject& parent, const BoardTemplates& templates,
                                  const std::string& name = "Board");
StrokeShape& AddThumbnailBoard(GameObject& parent, const std::string& name = "Thumbnail");

}  // namespace ub
