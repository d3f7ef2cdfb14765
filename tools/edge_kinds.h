#pragma once
// Turning a drawn figure into a puzzle: which edges are normal, arrows or repeats, and
// the dot order. A figure is drawable in one stroke when at most two of its dots have an
// odd number of passes. A repeat edge adds a pass at both its ends, so pairing a figure's
// odd dots along paths of edges and making those edges repeats makes it drawable and
// keeps every line of the picture. Flipping every edge of a loop between normal and
// repeat keeps each dot's parity, so loops add repeats where a plan wants more. Arrows are
// laid along one stroke through the result, so the shape stays drawable.
#include <optional>

#include "core/shape_data.h"
#include "tools/figure.h"
#include "tools/rng.h"

namespace ub {

struct EdgeKindPlan {
  bool arrows = false;
  bool repeats = false;
  int minArrows = 0, maxArrows = 0;
  double arrowShare = 0;     // and at most this share of the normal edges
  double openStroke = 0.5;   // the chance to leave two odd dots: the stroke must start on one
  int maxExtraLoops = 0;     // short loops whose edges also flip between normal and repeat
};

// The figure's points are the dots as they will be stored. Returns nothing when the plan
// cannot be met: the figure is in pieces, or needs repeats the plan does not allow. Dots
// come out in the order one stroke visits them and each edge list in the order it draws
// them, so dot 0 is a good place to begin.
std::optional<ShapeData> AssignEdgeKinds(const Figure& figure, const EdgeKindPlan& plan, Rng& rng);

}  // namespace ub
