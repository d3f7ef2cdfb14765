#pragma once
// Which dots a complete stroke can begin on, decided exactly without searching. A stroke
// passes every pass once, so it runs between the two dots of odd pass count, or is closed
// when there are none. With arrows it must also agree with their directions: a stroke from
// s to t exists exactly when the normal and repeat passes can be given directions so that
// every dot is left as often as it is entered, except s, left once more, and t, entered
// once more (the shape being in one piece). That is a small flow problem: each undirected
// pass picks the end it leaves from, and each dot needs a set number of leaving passes.
#include <vector>

#include "core/shape_data.h"

namespace ub {

// The dots a stroke through every pass can begin on, in increasing order; empty when the
// shape cannot be drawn in one stroke (or is in pieces).
std::vector<int> FindStrokeStarts(const ShapeData& shape);
// Whether a stroke through every pass can begin on `dot`; true when there are no passes.
bool CanStrokeFrom(const ShapeData& shape, int dot);

}  // namespace ub
