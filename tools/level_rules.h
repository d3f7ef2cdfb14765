#pragma once
// The fairness rules every shipped shape meets, on top of being well formed. Distances are
// board units (shape units times BoardMetrics::kRatioSize), measured on the board as shown.
//
// - Dots keep one dot size of empty board between them: centres at least two dot sizes
//   apart. Their touch squares then never overlap, whatever the direction.
// - No dot lies on or near an edge it does not end at: its centre stays one dot size from
//   the edge's line, so a finger tracing the edge never enters the dot's touch square.
// - No two edges overlap: edges whose lines are within 10 degrees may not share a stretch.
// - Edges that cross do so at 30 degrees or more, and one dot size or more from every dot.
// - Every dot, turned by the shape's rotation, lies wholly inside the board area.
// - Every dot has an edge, and the shape can be drawn in one stroke: the project's hint
//   search finds a solution from an empty stroke.
// - The hint search continues a stroke begun on any dot from which the shape can be drawn
//   (worked out here on its own, so the two check each other; a search that refused
//   strokes from dots of an even number of links would fail shapes whose repeat or arrow
//   edges make links and passes differ).
// - Late packs are not trivial. A shape is trivial when a stroke begun on any dot from
//   which the shape can be drawn always draws the whole shape, however the player goes on:
//   a single loop, a figure eight and a path are trivial; anything with a wrong turn is not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/board_metrics.h"
#include "core/shape_data.h"
#include "tools/stroke_explorer.h"

namespace ub {

namespace LevelRules {
inline constexpr double kMinDotDistance = 2 * BoardMetrics::kDotSize;
inline constexpr double kEdgeClearance = BoardMetrics::kDotSize;
inline constexpr double kCrossingClearance = BoardMetrics::kDotSize;
inline constexpr double kMinCrossingAngle = 30;
inline constexpr double kParallelAngle = 10;
// Moves the search for a wrong turn may try; a shape it cannot settle counts as not trivial.
inline constexpr int64_t kSearchBudget = 2'000'000;
// Packs from this id on are late packs, held to the non-trivial rule.
inline constexpr int kFirstLatePack = 5;
}  // namespace LevelRules

struct RuleOptions {
  bool forbidTrivial = false;
  int64_t searchBudget = LevelRules::kSearchBudget;
};

inline RuleOptions RuleOptionsForPack(int packId) { return {packId >= LevelRules::kFirstLatePack}; }

// Whether no stroke begun on one of `starts` can go wrong (see above); false when unsure.
bool IsTrivial(const ShapeData& shape, const std::vector<int>& starts, int64_t budget);

// One line per problem, naming the dots or edges at fault. The geometric rules alone are
// cheap; the play rules run the searches. A malformed shape gets only its faults.
// `limit` stops the geometric checks after that many problems (the generator needs one).
std::vector<std::string> FindGeometryProblems(const ShapeData& shape, size_t limit = SIZE_MAX);
std::vector<std::string> FindPlayProblems(const ShapeData& shape, const RuleOptions& options);
std::vector<std::string> FindLevelProblems(const ShapeData& shape, const RuleOptions& options);

}  // namespace ub
