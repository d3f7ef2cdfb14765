#pragma once
// What each shipped pack asks of the generator: its size, its range of passes, the
// figures it draws from and the edge kinds it uses. Together they make the difficulty
// curve: small shapes of normal edges first, arrows from pack 3, repeats from pack 4,
// both from pack 5, and 40 to 80 passes in the last packs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/edge_kinds.h"

namespace ub {

struct PackPlan {
  int packId = 0;
  std::string name;
  int shapes = 30;
  int minPasses = 3, maxPasses = 12;
  std::vector<std::pair<std::string, int>> families;  // family name, weight
  // Weights of the edge-kind mixes a shape is drawn with.
  int normalOnly = 1, withArrows = 0, withRepeats = 0, withBoth = 0;
  EdgeKindPlan arrowPlan, repeatPlan;  // the arrow and repeat settings of those mixes
  std::vector<int> rotations = {0};    // rotateZ values a geometric figure may get
  double maxRandomSuccess = 1;         // the share of random strokes allowed to succeed
};

// The seed the shipped packs were generated with.
inline constexpr uint64_t kShippedSeed = 20261223;

const std::vector<PackPlan>& ShippedPackPlans();
const PackPlan* FindPackPlan(int packId);

}  // namespace ub
