#pragma once
// One puzzle: dots and three lists of edges, as the level assets store it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace ub {

struct ShapeData {
  int32_t packId = 0;
  int32_t shapeId = 0;
  std::vector<Vec2> vertices;   // index = dot id; board units, origin at the centre, y up
  std::vector<Int2> edges;        // normal: either way, once
  std::vector<Int2> arrowEdges;   // once, from x to y only
  std::vector<Int2> repeatEdges;  // either way, twice
  int32_t rotateZ = 0;            // the board is shown turned by minus this, in degrees
  std::string verticeColor;
  std::string edgeColor;
  std::string drawColor;

  // An index out of range reads dot 0.
  Vec2 PointAt(int index) const;
  int nPoint() const { return int(vertices.size()); }
  // The index of the first pair joining the two dots: either orientation for normal and
  // repeat edges, exactly start -> end for arrows; -1 when there is none.
  int IsNormalEdge(int vStart, int vEnd) const;
  int IsRepeatEdge(int vStart, int vEnd) const;
  int IsArrowEdge(int vStart, int vEnd) const;
  // Passes a complete solution makes: a repeat edge counts twice.
  int PassCount() const { return int(edges.size() + arrowEdges.size() + 2 * repeatEdges.size()); }

  bool operator==(const ShapeData&) const = default;
};

}  // namespace ub
