#pragma once
// Turns the UI trees of every loaded scene into one frame's draw list.
#include "draw_list.h"

namespace ub {

class Engine;

// Canvases by sorting order (then scene order), each tree depth-first, parents before
// children, in sibling order; inactive objects and fully transparent groups are skipped.
DrawList BuildDrawList(Engine& engine);

}  // namespace ub
