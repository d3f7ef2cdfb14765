/*
 * Moves a UI rectangle by reading its anchored position, replacing one component through
 * WithComponent and writing the whole vector back; the reset and the x-y setters write without
 * reading first.
 */
#include "framework/urect_transform_utils.h"

#include "framework/vector_component.h"

namespace ub {

void URectTransformUtils::ResetAnchoredTransorm(RectTransform& rect) { rect.SetAnchoredPosition3D({0, 0, 0}); }

void URectTransformUtils::SetAnchoredPosX(RectTransform& rect, float x) {
  rect.SetAnchoredPosition3D(WithComponent(rect.anchoredPosition3D(), &Vec3::x, x));
}

void URectTransformUtils::SetAnchoredPosY(RectTransform& rect, float y) {
  rect.SetAnchoredPosition3D(WithComponent(rect.anchoredPosition3D(), &Vec3::y, y));
}

void URectTransformUtils::SetAnchoredPosZ(RectTransform& rect, float z) {
  rect.SetAnchoredPosition3D(WithComponent(rect.anchoredPosition3D(), &Vec3::z, z));
}

// Vec2{x, y} selects the other overload, so this forwards rather than calling itself.
void URectTransformUtils::SetAnchoredPosXY(RectTransform& rect, float x, float y) { SetAnchoredPosXY(rect, Vec2{x, y}); }

void URectTransformUtils::SetAnchoredPosXY(RectTransform& rect, Vec2 xy) { rect.SetAnchoredPosition(xy); }

}  // namespace ub
