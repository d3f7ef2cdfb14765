#pragma once
// Whether a screen point is over the UI, so world input (the drawing board, swipes) can
// ignore touches that land on buttons and panels.
#include "platform/engine.h"

namespace ub {

class Canvas;
class Engine;

struct PointerUtils {
  PointerUtils() = delete;

  // Any element takes a hit where the last pointer event happened.
  static bool IsPointerOverUIObject(Engine& engine);
  // Any element of any canvas takes a hit there.
  static bool IsPointerOverUIObject(Engine& engine, Vec2 screenPosition);
  // Only elements inside this canvas's tree count.
  static bool IsPointerOverUIObject(Canvas& canvas, Vec2 screenPosition);
};

}  // namespace ub
