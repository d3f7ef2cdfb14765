#pragma once
// Whether a shape can be played at all: it is within the size limits, every dot lies where some turn of the board brings
// it onto the board, every edge joins two different existing dots, and no two edges (in any
// of the three lists) join the same two dots.
#include <string>
#include <vector>

#include "core/shape_data.h"

namespace ub {

// Far above any real shape (the shipped ones have a few dozen dots) and far below what
// makes the board, the hint search or the level rules take minutes or gigabytes.
inline constexpr size_t kMaxShapeDots = 1000;
inline constexpr size_t kMaxShapeEdges = 5000;  // the three lists together

// The fault of a shape with too many dots or edges, or "" when it is within the limits.
std::string FindSizeFault(size_t dots, size_t edges);

// One line per fault, naming the list, the edge's index and its dots; empty when sound.
std::vector<std::string> FindShapeFaults(const ShapeData& shape);
inline bool IsWellFormed(const ShapeData& shape) { return FindShapeFaults(shape).empty(); }

}  // namespace ub
