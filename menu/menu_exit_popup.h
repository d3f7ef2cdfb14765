#pragma once
// Asks whether to leave the game; opened by the device back on the pack list. Once open,
// the device back closes it.
#include "framework/base_popup.h"

namespace ub {

class MenuExitPopup : public BasePopup {
 public:
  Ref<Button> yesBtn;
  Ref<Button> cancelBtn;

  void OnOpened() override;
  void OnYesClick();
  void OnCancelClick();

 protected:
  void Start() override;
};

}  // namespace ub
