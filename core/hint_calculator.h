#pragma once
// The hint: a way to finish the player's stroke using every pass of the shape. The answer is
// the first solution a depth-first search over each dot's links in order would find; the
// search behind it reaches that answer without backtracking (core/hint_trail_search.h).
#include <vector>

#include "core/hint_node_data.h"
#include "core/hint_trail_search.h"
#include "core/shape_data.h"

namespace ub {

class HintCalculator {
 public:
  std::vector<NodeData> nodeDatas;  // one per dot, fills clear: the search keeps its own pass counts
  ShapeData shapeData;
  int nEdge = 0;              // passes of a complete solution: normal + arrow + 2 * repeat
  bool existOddVert = false;  // some dot holds an odd number of links
  std::vector<int> tempChain;

  void SetupShape(const ShapeData& shape);
  // One node per dot; links for normal edges both ways, then repeat edges both ways with two
  // passes, then arrows from their first dot only, each list in order. Edges naming a dot that
  // does not exist are left out.
  void BuildNodeDatas();

  // A solution continuing chain (empty: from the first dot one can start at). True with the
  // whole path in finalChain. A stroke that cannot be finished gives false and finalChain ==
  // chain; a chain that is not a stroke (a dot out of range, a step with no pass left, a step
  // between unjoined dots or against an arrow) or a malformed shape gives false and an empty
  // finalChain.
  bool CanGoByChain(const std::vector<int>& chain, std::vector<int>& finalChain);

 private:
  TrailSearch search;
};

}  // namespace ub
