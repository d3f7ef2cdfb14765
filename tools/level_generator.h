#pragma once
// The level generator: draws figures for a pack's plan, fits them to the board, gives
// their edges kinds, keeps those that pass every level rule, and picks the pack's shapes
// from them so their passes climb evenly through the plan's range. The same plan and
// seed always give the same pack.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/pack_data.h"
#include "tools/pack_plans.h"

namespace ub {

struct GeneratedPack {
  PackData pack;
  std::vector<std::string> labels;    // per shape: the figure it was drawn from
  std::vector<double> randomSuccess;  // per shape: the share of random strokes that succeed
  int attempts = 0;                   // figures drawn
  int candidates = 0;                 // of them, shapes that passed every rule
  bool complete = false;              // the pack got all its shapes
  std::map<std::string, int> rejected;  // why drawn figures were not kept, with counts
};

GeneratedPack GeneratePack(const PackPlan& plan, uint64_t seed);

// The colours a generated shape is stored with (the menu paints shapes anew from the
// colour groups whenever it lists them).
inline constexpr const char* kDefaultVerticeColor = "9275DE";
inline constexpr const char* kDefaultEdgeColor = "9F66B9";
inline constexpr const char* kDefaultDrawColor = "9F66B9";

}  // namespace ub
