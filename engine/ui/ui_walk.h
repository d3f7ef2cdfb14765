#pragma once
// Visits the graphics of every canvas in draw order, with the combined group settings
// above each. Drawing and hit testing both walk the tree this way, so what is hit is
// what is seen.
#include <functional>

#include "canvas_group.h"

namespace ub {

class Engine;
class Graphic;

void ForEachGraphicInDrawOrder(Engine& engine, const std::function<void(Graphic&, const GroupState&)>& visit);

}  // namespace ub
