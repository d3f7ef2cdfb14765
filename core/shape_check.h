#pragma once
// Whether a shape can be played at all: every dot lies where some turn of the board brings
// it onto the board, every edge joins two different existing dots, and no two edges (in any
// of the three lists) join the same two dots.
#include <string>
#include <vector>

#include "core/shape_data.h"

namespace ub {

// One line per fault, naming the list, the edge's index and its dots; empty when sound.
std::vector<std::string> FindShapeFaults(const ShapeData& shape);
inline bool IsWellFormed(const ShapeData& shape) { return FindShapeFaults(shape).empty(); }

}  // namespace ub
