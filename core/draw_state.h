#pragma once
// Where a stroke stands; the values are the stored form.
#include <cstdint>

namespace ub {

enum class DrawState : int32_t {
  WaitFirstStep = 0,  // the next press must land on a dot
  Drawing = 1,        // a finger owns the stroke
  WaitOnDot = 2,      // lifted; the stroke waits at its last dot
  HintFilling = 3,    // hinted steps are drawn by themselves; input is ignored
  Hinting = 4,        // a hint shows; only a press on a dot ends it
  Finished = 5,       // complete; input is ignored
};

}  // namespace ub
