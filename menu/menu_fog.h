#pragma once
// A full-screen fog that hides the swap of the menu's panels: it rises, the swap happens
// under full cover, and it falls again.
#include <functional>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuFog : public Component {
 public:
  Ref<Image> fog;  // inactive while idle

  // `callback` runs once the screen is fully covered, as the fog starts to fall.
  void Fade(std::function<void()> callback, float durationIn, float durationOut);
  void OnFadedOut();
};

}  // namespace ub
