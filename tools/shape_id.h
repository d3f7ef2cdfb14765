#pragma once
// Shape ids made from the pack id and the shape's place in the pack: the pack's digits
// followed by the place written with at least two digits (pack 3, seventh: 307; pack 7,
// hundredth: 7100).
#include <charconv>
#include <string>

namespace ub {

// `order` counts from 1. -1 when the id does not fit an int32 (a pack id that large).
inline int ComposedShapeId(int packId, int order) {
  std::string place = std::to_string(order);
  if (place.size() < 2) place = "0" + place;
  const std::string text = std::to_string(packId) + place;
  int id = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc() && end == text.data() + text.size() ? id : -1;
}

}  // namespace ub
