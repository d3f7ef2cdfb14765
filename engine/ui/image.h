#pragma once
// Shows a sprite (or a plain colour) in its rectangle: stretched, 9-sliced, or filled
// part-way horizontally, vertically or radially.
#include "../sprite.h"
#include "graphic.h"

namespace ub {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left (where the fill starts).
  using FillOrigin = int;

  SpriteRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Sliced borders are drawn this many times thinner: a line drawn thinner than its
  // picture keeps round caps by setting it to picture height / drawn height.
  float pixelsPerUnitMultiplier = 1;

  void Draw(std::vector<DrawItem>& out, float alpha) const override;
};

}  // namespace ub
