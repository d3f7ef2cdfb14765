#pragma once
// What completing a shape changed in the player's data, with the values from before, so
// the level-complete sequence can show the bar and the counter moving from them.
#include <cstdint>

namespace ub {

struct ShapeCompletion {
  bool isNewShape = false;      // first completion: the experience was credited
  int32_t coin = 0;             // balance before the chest paid
  int32_t chestLevel = 1;       // as shown, from 1, before any level-up
  int32_t chestCoin = 0;        // what that level pays
  int32_t chestExp = 0;         // experience that level needs
  int32_t prevChestProgress = 0;
  int32_t chestProgress = 0;    // after this completion, before any level-up
  bool chestFilled = false;     // full or more: levelled up and paid

  float prevPercent() const { return chestExp > 0 ? float(prevChestProgress) / float(chestExp) : 0.f; }
  float percent() const { return chestExp > 0 ? float(chestProgress) / float(chestExp) : 0.f; }
};

}  // namespace ub
