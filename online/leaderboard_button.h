#pragma once
// The pack list's leaderboard button: opens the board screen while signed in; while
// signed out it is shown disabled and a tap says why in a short toast.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class LeaderboardButton : public Component, public IPointerClickHandler {
 public:
  static inline const std::string SIGNED_OUT_TEXT = "The boards need a connection: you are signed out";

  Ref<Button> button;  // the button on this object; its tint shows the state

  void OnPointerClick(const PointerEventData&) override;

 protected:
  void Update() override;
};

}  // namespace ub
