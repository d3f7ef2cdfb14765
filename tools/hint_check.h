#pragma once
// The level checks' one door to the project's hint search: asked for a stroke (empty: none
// yet), it answers with the whole solution the game's hint would give, or that there is none.
#include <vector>

#include "core/shape_data.h"

namespace ub {

struct HintAnswer {
  bool solved = false;
  std::vector<int> solution;  // from the stroke's first dot to the last; empty when not solved
};

HintAnswer AskHint(const ShapeData& shape, const std::vector<int>& chain);

}  // namespace ub
