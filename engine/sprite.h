#pragma once
// A picture an image can show: pixels plus the borders kept unstretched when sliced.
#include <memory>
#include <string>

#include "bitmap.h"

namespace ub {

struct Sprite {
  std::string name;
  Bitmap bitmap;
  int border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels
  // Pixels per canvas unit for sliced drawing: 2 draws the borders at half their pixels.
  float pixelsPerUnit = 1;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace ub
