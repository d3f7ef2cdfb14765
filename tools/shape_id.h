#pragma once
// Shape ids made from the pack id and the shape's place in the pack: the pack's digits
// followed by the place written with at least two digits (pack 3, seventh: 307; pack 7,
// hundredth: 7100).
#include <string>

namespace ub {

// `order` counts from 1.
inline int ComposedShapeId(int packId, int order) {
  std::string place = std::to_string(order);
  if (place.size() < 2) place = "0" + place;
  return std::stoi(std::to_string(packId) + place);
}

}  // namespace ub
