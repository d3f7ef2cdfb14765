#include "framework/utransform_utils.h"

namespace ub {

void UTransformUtils::ResetTransorm(Transform& transform) {
  transform.SetLocalPosition({0, 0, 0});
  transform.SetLocalRotation(0);
  transform.SetLocalScale(Vec3::One());
}

void UTransformUtils::SetPosX(Transform& transform, float x) {
  Vec3 p = transform.position();
  p.x = x;
  transform.SetPosition(p);
}

void UTransformUtils::SetPosY(Transform& transform, float y) {
  Vec3 p = transform.position();
  p.y = y;
  transform.SetPosition(p);
}

void UTransformUtils::SetPosZ(Transform& transform, float z) {
  Vec3 p = transform.position();
  p.z = z;
  transform.SetPosition(p);
}

void UTransformUtils::SetPosXY(Transform& transform, float x, float y) { SetPosXY(transform, Vec2{x, y}); }

void UTransformUtils::SetPosXY(Transform& transform, Vec2 xy) {
  transform.SetPosition(Vec3(xy, transform.position().z));
}

void UTransformUtils::SetPos2D(Transform& transform, Vec2 xy) { SetPosXY(transform, xy); }

void UTransformUtils::SetPos2D(Transform& transform, const Transform& source) {
  SetPosXY(transform, source.position().xy());
}

void UTransformUtils::SetLocalPosX(Transform& transform, float x) {
  Vec3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}

void UTransformUtils::SetLocalPosY(Transform& transform, float y) {
  Vec3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

void UTransformUtils::SetLocalPosZ(Transform& transform, float z) {
  Vec3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

void UTransformUtils::SetLocalScaleX(Transform& transform, float x) {
  Vec3 s = transform.localScale();
  s.x = x;
  transform.SetLocalScale(s);
}

void UTransformUtils::SetLocalScaleY(Transform& transform, float y) {
  Vec3 s = transform.localScale();
  s.y = y;
  transform.SetLocalScale(s);
}

void UTransformUtils::SetLocalScaleZ(Transform& transform, float z) {
  Vec3 s = transform.localScale();
  s.z = z;
  transform.SetLocalScale(s);
}

}  // namespace ub
