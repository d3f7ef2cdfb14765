/*
 * The result keeps the screen's own aspect ratio, and sizeMin and sizeMax decide which side is
 * fixed.
 */
#include "framework/canvas_scaler_setup.h"

namespace ub {

Vec2 CanvasScalerSetup::ReferenceFor(Int2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || sizeMin.y <= 0) return sizeMin;
  const float a = float(screen.x) / float(screen.y);
  // Wider than sizeMin: the height stays and the width grows, so by default 2400x1080 gives
  // 1600x720.
  if (a > sizeMin.x / sizeMin.y) return {a * sizeMin.y, sizeMin.y};
  const Vec2 byWidth{sizeMin.x, sizeMin.x / a};
  // By default 1024x768 would need 1280x960, which is over 840, so the result is 1120x840.
  if (byWidth.y > sizeMax.y) return {a * sizeMax.y, sizeMax.y};
  return byWidth;
}

}  // namespace ub
