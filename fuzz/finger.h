#pragma once
// One finger on the game screen's board: a press on a dot, a frame per dot it moves on to,
// and a lift, as a player draws.
#include <vector>

#include "core/complex_line_shape.h"
#include "fuzz/fuzz_world.h"

namespace ub::fuzz {

// Where dot `dot` of the board is on the screen (the UI's world space is screen pixels).
inline Vec2 DotScreen(const ComplexLineShape& board, int dot) {
  const GameObject& layer = board.dotRoot ? *board.dotRoot : board.gameObject();
  return layer.transform().TransformPoint(board.DotPos(dot));
}

inline void Draw(FuzzWorld& w, const ComplexLineShape& board, const std::vector<int>& dots) {
  if (dots.empty()) return;
  w.Pointer(InputKind::PointerDown, DotScreen(board, dots.front()));
  w.Frames(1);
  for (size_t i = 1; i < dots.size(); ++i) {
    w.Pointer(InputKind::PointerMove, DotScreen(board, dots[i]));
    w.Frames(1);
  }
  w.Pointer(InputKind::PointerUp, DotScreen(board, dots.back()));
  w.Frames(1);
}

}  // namespace ub::fuzz
