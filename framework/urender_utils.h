#pragma once
// Fades a UI element without touching its colour. Images and texts both draw through
// Graphic, so one form covers them.
#include "platform/ui.h"

namespace ub {

struct URenderUtils {
  URenderUtils() = delete;

  static void SetAlpha(Graphic& graphic, float pAlpha);  // rgb kept
};

}  // namespace ub
