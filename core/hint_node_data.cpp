/*
 * Each lookup scans the dot's links in order, and passes are counted on the link found.
 */
#include "core/hint_node_data.h"

namespace ub {

int NodeData::IndexOfLinkNode(int nodeId) const {
  for (size_t i = 0; i < linkNodes.size(); ++i) {
    if (linkNodes[i].nextNode == nodeId) return int(i);
  }
  return -1;
}

bool NodeData::TryGoToNode(int nodeId) {
  const int i = IndexOfLinkNode(nodeId);
  if (i < 0 || !linkNodes[size_t(i)].canFill()) return false;
  linkNodes[size_t(i)].Fill();
  return true;
}

void NodeData::FillPathToNode(int nodeId) {
  // A full link stays full with no sign to the caller, unlike in TryGoToNode.
  if (int i = IndexOfLinkNode(nodeId); i >= 0) linkNodes[size_t(i)].Fill();
}

void NodeData::ErasePathToNode(int nodeId) {
  // Fills beyond the weight are not remembered: at weight 1, two fills and one erase leave 0.
  if (int i = IndexOfLinkNode(nodeId); i >= 0) linkNodes[size_t(i)].Erase();
}

bool NodeData::CanGoToNode(int nodeId) const {
  const int i = IndexOfLinkNode(nodeId);
  return i >= 0 && linkNodes[size_t(i)].canFill();
}

void NodeData::ClearFill() {
  for (LinkNode& link : linkNodes) link.fill = 0;
}

}  // namespace ub
