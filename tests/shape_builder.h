/*
 * Moves the given lists into a ShapeData as they are, without checking that edges fit the
 * vertices; arrows, repeats and rotation may be left out.
 */
#pragma once
// Shapes written as short lists, for tests.
#include <vector>

#include "core/shape_data.h"

namespace ub::test {

inline ShapeData Shape(std::vector<Vec2> vertices, std::vector<Int2> edges, std::vector<Int2> arrows = {},
                       std::vector<Int2> repeats = {}, int rotateZ = 0) {
  ShapeData s;
  s.vertices = std::move(vertices);
  s.edges = std::move(edges);
  s.arrowEdges = std::move(arrows);
  s.repeatEdges = std::move(repeats);
  s.rotateZ = rotateZ;
  return s;
}

}  // namespace ub::test
