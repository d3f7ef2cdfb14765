#pragma once
// The links a dot holds for the hint search: one per direction it can be left in, with the
// passes each has used. Lookups by dot act on the first link to that dot.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ub {

struct LinkNode {
  int32_t nextNode = 0;
  int32_t weight = 1;  // 1 for normal and arrow edges, 2 for repeat edges
  int32_t fill = 0;    // passes used, 0..weight

  void Fill() { fill = fill + 1 < weight ? fill + 1 : weight; }
  void Erase() { fill = fill > 0 ? fill - 1 : 0; }
  bool canFill() const { return fill < weight; }
};

struct NodeData {
  std::vector<LinkNode> linkNodes;  // in the order added

  int nEdge() const { return int(linkNodes.size()); }
  // The index of the first link to nodeId, or -1.
  int IndexOfLinkNode(int nodeId) const;
  // One pass on the first link to nodeId; false when there is none or it is full (a later
  // link to the same dot is not tried).
  bool TryGoToNode(int nodeId);
  // Add or remove one pass on the first link to nodeId, if any.
  void FillPathToNode(int nodeId);
  void ErasePathToNode(int nodeId);
  bool CanGoToNode(int nodeId) const;
  void AddNextNode(int next, int weight, int fill) { linkNodes.push_back({next, weight, fill}); }
  void ClearFill();
};

}  // namespace ub
