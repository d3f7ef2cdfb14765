/*
 * Finds a shape's dots by id and its edges by the dots they join, scanning each list from the
 * front.
 */
#include "core/shape_data.h"

namespace ub {
namespace {

int FindUndirected(const std::vector<Int2>& pairs, int a, int b) {
  for (size_t i = 0; i < pairs.size(); ++i) {
    if ((pairs[i].x == a && pairs[i].y == b) || (pairs[i].x == b && pairs[i].y == a)) return int(i);
  }
  return -1;
}

}  // namespace

Vec2 ShapeData::PointAt(int index) const {
  if (vertices.empty()) return {};
  // An edge that names a missing dot is still drawn, to dot 0.
  if (index < 0 || index >= nPoint()) index = 0;
  return vertices[size_t(index)];
}

int ShapeData::IsNormalEdge(int vStart, int vEnd) const { return FindUndirected(edges, vStart, vEnd); }

int ShapeData::IsRepeatEdge(int vStart, int vEnd) const { return FindUndirected(repeatEdges, vStart, vEnd); }

int ShapeData::IsArrowEdge(int vStart, int vEnd) const {
  for (size_t i = 0; i < arrowEdges.size(); ++i) {
    // Direction counts: an arrow stored as (2, 5) is found for 2, 5 but gives -1 for 5, 2.
    if (arrowEdges[i].x == vStart && arrowEdges[i].y == vEnd) return int(i);
  }
  return -1;
}

}  // namespace ub
