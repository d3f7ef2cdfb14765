/*
 * Apart from the reset, the setters read the current vector, change the wanted part and write the
 * whole vector back. World setters pair position() with SetPosition, local ones pair
 * localPosition() or localScale() with their own setters; mixing the two spaces would misplace an
 * object under a moved parent. The x-y and 2D forms all end in SetPosXY with a Vec2, the one place
 * that carries z over for them.
 */
#include "framework/utransform_utils.h"

#include "framework/vector_component.h"

namespace ub {

void UTransformUtils::ResetTransorm(Transform& transform) {
  transform.SetLocalPosition({0, 0, 0});
  transform.SetLocalRotation(0);
  // Scale resets to one, since zero would collapse the object.
  transform.SetLocalScale(Vec3::One());
}

void UTransformUtils::SetPosX(Transform& transform, float x) {
  transform.SetPosition(WithComponent(transform.position(), &Vec3::x, x));
}

void UTransformUtils::SetPosY(Transform& transform, float y) {
  transform.SetPosition(WithComponent(transform.position(), &Vec3::y, y));
}

void UTransformUtils::SetPosZ(Transform& transform, float z) {
  transform.SetPosition(WithComponent(transform.position(), &Vec3::z, z));
}

void UTransformUtils::SetPosXY(Transform& transform, float x, float y) { SetPosXY(transform, Vec2{x, y}); }

void UTransformUtils::SetPosXY(Transform& transform, Vec2 xy) {
  transform.SetPosition(Vec3(xy, transform.position().z));
}

void UTransformUtils::SetPos2D(Transform& transform, Vec2 xy) { SetPosXY(transform, xy); }

// The target's own z survives: a target at (1, 2, 7) and a source at (4, 5, 9) give (4, 5, 7).
void UTransformUtils::SetPos2D(Transform& transform, const Transform& source) {
  SetPosXY(transform, source.position().xy());
}

void UTransformUtils::SetLocalPosX(Transform& transform, float x) {
  transform.SetLocalPosition(WithComponent(transform.localPosition(), &Vec3::x, x));
}

void UTransformUtils::SetLocalPosY(Transform& transform, float y) {
  transform.SetLocalPosition(WithComponent(transform.localPosition(), &Vec3::y, y));
}

void UTransformUtils::SetLocalPosZ(Transform& transform, float z) {
  transform.SetLocalPosition(WithComponent(transform.localPosition(), &Vec3::z, z));
}

void UTransformUtils::SetLocalScaleX(Transform& transform, float x) {
  transform.SetLocalScale(WithComponent(transform.localScale(), &Vec3::x, x));
}

void UTransformUtils::SetLocalScaleY(Transform& transform, float y) {
  transform.SetLocalScale(WithComponent(transform.localScale(), &Vec3::y, y));
}

void UTransformUtils::SetLocalScaleZ(Transform& transform, float z) {
  transform.SetLocalScale(WithComponent(transform.localScale(), &Vec3::z, z));
}

}  // namespace ub
