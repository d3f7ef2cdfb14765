#pragma once
// Changes one coordinate of a UI rectangle's anchored position and leaves the rest.
#include "platform/engine.h"

namespace ub {

struct URectTransformUtils {
  URectTransformUtils() = delete;

  static void ResetAnchoredTransorm(RectTransform& rect);  // anchored (0, 0, 0)
  static void SetAnchoredPosX(RectTransform& rect, float x);
  static void SetAnchoredPosY(RectTransform& rect, float y);
  static void SetAnchoredPosZ(RectTransform& rect, float z);
  // x and y; z is kept.
  static void SetAnchoredPosXY(RectTransform& rect, float x, float y);
  static void SetAnchoredPosXY(RectTransform& rect, Vec2 xy);
};

}  // namespace ub
