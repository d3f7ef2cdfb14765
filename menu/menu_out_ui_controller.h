#pragma once
// Holds the menu's two popups, the settings and the exit popup, for buttons of the scene.
#include "framework/base_popup.h"
#include "menu/menu_exit_popup.h"

namespace ub {

class MenuOutUIController : public Component {
 public:
  Ref<BasePopup> pausePopup;  // the settings popup
  Ref<MenuExitPopup> exitPopup;

  void OnSettingClick();
  void OnBackPress();
};

}  // namespace ub
