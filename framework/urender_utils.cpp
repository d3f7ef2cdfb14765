/*
 * Writes back the graphic's own colour with only alpha replaced.
 */
#include "framework/urender_utils.h"

namespace ub {

void URenderUtils::SetAlpha(Graphic& graphic, float pAlpha) { graphic.color = graphic.color.WithAlpha(pAlpha); }

}  // namespace ub
