#include "core/shape_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "core/board_metrics.h"

namespace ub {
namespace {

struct EdgeList {
  const char* name;
  const std::vector<Int2>* pairs;
};

std::string EdgeName(const char* list, size_t index, Int2 pair) {
  return std::string(list) + "[" + std::to_string(index) + "] (" + std::to_string(pair.x) + "-" +
         std::to_string(pair.y) + ")";
}

}  // namespace

std::string FindSizeFault(size_t dots, size_t edges) {
  if (dots > kMaxShapeDots)
    return "it has " + std::to_string(dots) + " dots; a shape may have at most " + std::to_string(kMaxShapeDots);
  if (edges > kMaxShapeEdges)
    return "it has " + std::to_string(edges) + " edges; a shape may have at most " + std::to_string(kMaxShapeEdges);
  return {};
}

std::vector<std::string> FindShapeFaults(const ShapeData& shape) {
  std::vector<std::string> faults;
  // Checked first and alone: the checks below would take long on such a shape.
  std::string size =
      FindSizeFault(shape.vertices.size(), shape.edges.size() + shape.arrowEdges.size() + shape.repeatEdges.size());
  if (!size.empty()) return {size};
  // A dot that no turn of the board brings onto it cannot be touched, and the edges to it
  // would reach far off the screen (an arrow's chevrons are laid out along its whole length).
  const double reach = std::hypot(BoardMetrics::kMaxDotOffsetX, BoardMetrics::kMaxDotOffsetY);
  for (int i = 0; i < shape.nPoint(); ++i) {
    const Vec2 v = shape.vertices[size_t(i)] * BoardMetrics::kRatioSize;
    if (std::hypot(double(v.x), double(v.y)) <= reach) continue;
    char where[64];
    std::snprintf(where, sizeof where, "(%g, %g)", double(v.x), double(v.y));
    faults.push_back("dot " + std::to_string(i) + " " + where + " lies off the board");
  }
  const int n = shape.nPoint();
  const EdgeList lists[] = {{"edges", &shape.edges}, {"arrowEdges", &shape.arrowEdges},
                            {"repeatEdges", &shape.repeatEdges}};
  std::map<std::pair<int, int>, std::string> seen;  // unordered dot pair -> first edge joining it
  for (const EdgeList& list : lists) {
    for (size_t i = 0; i < list.pairs->size(); ++i) {
      const Int2 pair = (*list.pairs)[i];
      const std::string edge = EdgeName(list.name, i, pair);
      bool inRange = true;
      for (int dot : {pair.x, pair.y}) {
        if (dot < 0 || dot >= n) {
          faults.push_back(edge + ": dot " + std::to_string(dot) + " does not exist (the shape has " +
                           std::to_string(n) + " dots)");
          inRange = false;
        }
      }
      if (!inRange) continue;
      if (pair.x == pair.y) {
        faults.push_back(edge + ": joins dot " + std::to_string(pair.x) + " to itself");
        continue;
      }
      auto key = std::minmax(pair.x, pair.y);
      auto [it, fresh] = seen.emplace(key, edge);
      if (!fresh) faults.push_back(edge + ": joins the same two dots as " + it->second);
    }
  }
  return faults;
}

}  // namespace ub
