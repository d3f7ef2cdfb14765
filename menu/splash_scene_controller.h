#pragma once
// The first scene's controller: after one frame and a short pause it opens the menu.
#include "platform/engine.h"

namespace ub {

class SplashSceneController : public Component {
 public:
  static constexpr float kSplashSeconds = 0.75f;

 protected:
  void Start() override;

 private:
  Routine OpenMenu();
};

}  // namespace ub
