#pragma once
// How a pack looks in the menus: its theme colour and its icon.
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

struct PackConfig {
  std::string name;  // a label; a developer command copies the pack's name into it
  int32_t packId = 0;
  Color packColor = Color::White();
  SpriteRef sprite;
};

}  // namespace ub
