#include "menu/menu_exit_popup.h"

namespace ub {

void MenuExitPopup::Start() {
  if (Button* b = yesBtn.Get()) b->OnClick.Add(*this, &MenuExitPopup::OnYesClick);
  if (Button* b = cancelBtn.Get()) b->OnClick.Add(*this, &MenuExitPopup::OnCancelClick);
}

void MenuExitPopup::OnOpened() {
  BasePopup::OnOpened();
  // A close that came during the pop-in has already ended this opening: a listener
  // registered now would sit on a closed popup and swallow the next back.
  if (isOpen()) CloseOnBack();
}

void MenuExitPopup::OnYesClick() { engine().Quit(); }

void MenuExitPopup::OnCancelClick() { CloseDialog(nullptr); }

}  // namespace ub
