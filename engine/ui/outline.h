#pragma once
// Draws the graphic on its object again behind it, shifted four ways in another colour.
#include "../component.h"
#include "../math.h"

namespace ub {

class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};  // canvas units
  bool useGraphicAlpha = true;
};

}  // namespace ub
