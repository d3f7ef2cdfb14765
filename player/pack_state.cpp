/*
 * Looks up and records completed shapes by a linear scan, so completing one again leaves the list
 * unchanged.
 */
#include "player/pack_state.h"

#include <algorithm>

namespace ub {

bool PackState::IsCompletedShape(int shapeId) const {
  return std::find(listCompletedShape.begin(), listCompletedShape.end(), shapeId) != listCompletedShape.end();
}

void PackState::CompleteShape(int shapeId) {
  if (!IsCompletedShape(shapeId)) listCompletedShape.push_back(shapeId);
}

}  // namespace ub
