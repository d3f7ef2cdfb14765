#include "core/shape_check.h"

#include <algorithm>
#include <map>
#include <utility>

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

std::vector<std::string> FindShapeFaults(const ShapeData& shape) {
  std::vector<std::string> faults;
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
