#pragma once
// The single-coordinate setters read a vector, replace one component and write it back.
#include "platform/engine.h"

namespace ub {

inline Vec3 WithComponent(Vec3 v, float Vec3::*component, float value) {
  v.*component = value;
  return v;
}

}  // namespace ub
