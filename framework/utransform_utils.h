#pragma once
// Changes single coordinates of an object's position or scale and leaves the rest.
// "Pos" is the world position; "LocalPos" and "LocalScale" are relative to the parent.
#include "platform/engine.h"

namespace ub {

struct UTransformUtils {
  UTransformUtils() = delete;

  // Local position zero, no local rotation, local scale one.
  static void ResetTransorm(Transform& transform);

  static void SetPosX(Transform& transform, float x);
  static void SetPosY(Transform& transform, float y);
  static void SetPosZ(Transform& transform, float z);
  // x and y of the world position; z is kept.
  static void SetPosXY(Transform& transform, float x, float y);
  static void SetPosXY(Transform& transform, Vec2 xy);
  static void SetPos2D(Transform& transform, Vec2 xy);
  // x and y taken from the source's world position; z is kept.
  static void SetPos2D(Transform& transform, const Transform& source);

  static void SetLocalPosX(Transform& transform, float x);
  static void SetLocalPosY(Transform& transform, float y);
  static void SetLocalPosZ(Transform& transform, float z);

  static void SetLocalScaleX(Transform& transform, float x);
  static void SetLocalScaleY(Transform& transform, float y);
  static void SetLocalScaleZ(Transform& transform, float z);
};

}  // namespace ub
