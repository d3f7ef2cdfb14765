#pragma once
// What the player has done in one pack: whether it is open and which shapes are done.
#include <cstdint>
#include <vector>

namespace ub {

struct PackState {
  int32_t packId = 0;
  bool isUnlocked = false;
  std::vector<int32_t> listCompletedShape;  // in the order first completed, no repeats

  // A pack with a completed shape can be opened even when its unlock flag is off.
  bool canOpen() const { return isUnlocked || !listCompletedShape.empty(); }
  int nCompletedShape() const { return int(listCompletedShape.size()); }
  bool IsCompletedShape(int shapeId) const;
  // Appends shapeId unless it is already there.
  void CompleteShape(int shapeId);

  bool operator==(const PackState&) const = default;
};

}  // namespace ub
