#pragma once
// One palette for painting a shape: its dots, its drawn edges and the stroke.
#include <string>

#include "core/color_type.h"
#include "platform/engine.h"

namespace ub {

struct ShapeColorGroup {
  std::string name;  // a label for the configuration; the game never reads it
  ColorType type = ColorType::C0_Blue;
  Color dotColor = Color::White();
  Color edgeColor = Color::White();
  Color drawEdgeColor = Color::White();

  void SetupName() { name = std::string(ColorTypeName(type)); }

  bool operator==(const ShapeColorGroup&) const = default;
};

}  // namespace ub
