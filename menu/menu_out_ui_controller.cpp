/*
 * Opens the settings or the exit popup on request, doing nothing when it is unwired.
 */
#include "menu/menu_out_ui_controller.h"

namespace ub {

void MenuOutUIController::OnSettingClick() {
  if (BasePopup* p = pausePopup.Get()) p->OpenPopup();
}

void MenuOutUIController::OnBackPress() {
  if (MenuExitPopup* p = exitPopup.Get()) p->OpenPopup();
}

}  // namespace ub
