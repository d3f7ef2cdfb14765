#pragma once
// The older name of the transform setters, kept beside UTransformUtils with the subset
// it always had (no copying from another transform, no scale setters). It forwards, so
// the two can never drift apart.
#include "framework/utransform_utils.h"

namespace ub {

struct UTranformUtils : private UTransformUtils {
  UTranformUtils() = delete;

  using UTransformUtils::ResetTransorm;
  using UTransformUtils::SetPosX;
  using UTransformUtils::SetPosY;
  using UTransformUtils::SetPosZ;
  using UTransformUtils::SetPosXY;
  static void SetPos2D(Transform& transform, Vec2 xy) { UTransformUtils::SetPos2D(transform, xy); }
  using UTransformUtils::SetLocalPosX;
  using UTransformUtils::SetLocalPosY;
  using UTransformUtils::SetLocalPosZ;
};

}  // namespace ub
