#include "framework/urect_transform_utils.h"

namespace ub {

void URectTransformUtils::ResetAnchoredTransorm(RectTransform& rect) { rect.SetAnchoredPosition3D({0, 0, 0}); }

void URectTransformUtils::SetAnchoredPosX(RectTransform& rect, float x) {
  Vec3 p = rect.anchoredPosition3D();
  p.x = x;
  rect.SetAnchoredPosition3D(p);
}

void URectTransformUtils::SetAnchoredPosY(RectTransform& rect, float y) {
  Vec3 p = rect.anchoredPosition3D();
  p.y = y;
  rect.SetAnchoredPosition3D(p);
}

void URectTransformUtils::SetAnchoredPosZ(RectTransform& rect, float z) {
  Vec3 p = rect.anchoredPosition3D();
  p.z = z;
  rect.SetAnchoredPosition3D(p);
}

void URectTransformUtils::SetAnchoredPosXY(RectTransform& rect, float x, float y) { SetAnchoredPosXY(rect, Vec2{x, y}); }

void URectTransformUtils::SetAnchoredPosXY(RectTransform& rect, Vec2 xy) { rect.SetAnchoredPosition(xy); }

}  // namespace ub
