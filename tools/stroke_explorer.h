#pragma once
// Strokes a player might draw, for judging how a shape plays rather than for hints: whether
// a wrong move exists at all, and how often strokes of random moves succeed. A move takes
// one pass of an edge from the current dot as the board allows it (an arrow only forwards).
#include <cstdint>
#include <vector>

#include "core/shape_data.h"
#include "tools/rng.h"

namespace ub {

class StrokeExplorer {
 public:
  enum class Outcome { Found, NotFound, OverBudget };

  explicit StrokeExplorer(const ShapeData& shape);

  // Found when some stroke from `start` gets stuck with passes left; the search tries at
  // most `budget` moves.
  Outcome FindDeadEnd(int start, int64_t budget);
  // The share of strokes from the given starts that draw the whole shape when every move
  // is picked at random among the moves the board allows.
  double RandomStrokeSuccess(const std::vector<int>& starts, int strokes, Rng& rng);

 private:
  struct Link {
    int next;
    int edge;  // index into left_
  };

  void Reset();
  bool Stuck(int dot, int drawn);

  std::vector<std::vector<Link>> links_;
  std::vector<int> passes_;  // per edge, as the shape gives them
  std::vector<int> left_;
  int total_ = 0;
  int64_t moves_ = 0, budget_ = 0;
  bool overBudget_ = false;
};

}  // namespace ub
