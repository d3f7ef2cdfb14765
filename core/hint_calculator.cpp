/*
 * Lays one shape out twice, as link lists per dot and inside the trail search. Chain queries are
 * answered by the search alone, and until SetupShape has run each is refused.
 */
#include "core/hint_calculator.h"

namespace ub {

void HintCalculator::SetupShape(const ShapeData& shape) {
  shapeData = shape;
  nEdge = shapeData.PassCount();
  BuildNodeDatas();
  search.Build(shapeData);
  tempChain.clear();
  tempChain.reserve(size_t(nEdge) + 1);
}

void HintCalculator::BuildNodeDatas() {
  const int n = shapeData.nPoint();
  nodeDatas.assign(size_t(n), {});
  auto inRange = [n](Int2 e) { return e.x >= 0 && e.x < n && e.y >= 0 && e.y < n; };
  for (const Int2& e : shapeData.edges) {
    if (!inRange(e)) continue;
    nodeDatas[size_t(e.x)].AddNextNode(e.y, 1, 0);
    nodeDatas[size_t(e.y)].AddNextNode(e.x, 1, 0);
  }
  for (const Int2& e : shapeData.repeatEdges) {
    if (!inRange(e)) continue;
    nodeDatas[size_t(e.x)].AddNextNode(e.y, 2, 0);
    nodeDatas[size_t(e.y)].AddNextNode(e.x, 2, 0);
  }
  for (const Int2& e : shapeData.arrowEdges) {
    if (inRange(e)) nodeDatas[size_t(e.x)].AddNextNode(e.y, 1, 0);
  }
  existOddVert = false;
  // Links count here, not passes: a dot whose only link is a repeat edge is odd.
  for (const NodeData& node : nodeDatas) existOddVert = existOddVert || node.nEdge() % 2 != 0;
}

bool HintCalculator::CanGoByChain(const std::vector<int>& chain, std::vector<int>& finalChain) {
  // finalChain must be a different vector from chain, which is read after this clear.
  finalChain.clear();
  tempChain.assign(chain.begin(), chain.end());
  const TrailResult result = search.Complete(tempChain);
  if (result == TrailResult::NotAStroke) {
    tempChain.clear();
    return false;
  }
  // NoTrail leaves tempChain as given, so an unfinishable stroke comes back unchanged.
  finalChain = tempChain;
  return result == TrailResult::Found;
}

}  // namespace ub
