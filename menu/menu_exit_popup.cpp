#include "menu/menu_exit_popup.h"

#include "framework/back_press_event.h"

namespace ub {

void MenuExitPopup::Start() {
  if (Button* b = yesBtn.Get()) b->OnClick.Add(*this, &MenuExitPopup::OnYesClick);
  if (Button* b = cancelBtn.Get()) b->OnClick.Add(*this, &MenuExitPopup::OnCancelClick);
}

void MenuExitPopup::OnOpened() {
  BasePopup::OnOpened();
  // A close that came during the pop-in has already ended this opening: a listener
  // registered now would sit on a closed popup and swallow the next back.
  if (!isOpen()) return;
  if (BackPressEvent* back = BackPressEvent::Instance())
    back->AddSwallowBackPressListener(*this, &MenuExitPopup::OnCancelClick);
}

void MenuExitPopup::CloseDialog(std::function<void()> callback) {
  BasePopup::CloseDialog(std::move(callback));
  RemoveBackListener();
}

void MenuExitPopup::RemoveBackListener() {
  if (BackPressEvent* back = BackPressEvent::Instance())
    back->RemoveSwallowBackPressListener(*this, &MenuExitPopup::OnCancelClick);
}

void MenuExitPopup::OnDisable() { RemoveBackListener(); }
void MenuExitPopup::OnDestroy() { RemoveBackListener(); }

void MenuExitPopup::OnYesClick() { engine().Quit(); }

void MenuExitPopup::OnCancelClick() { CloseDialog(nullptr); }

}  // namespace ub
