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
  void CloseDialog(std::function<void()> callback) override;
  void OnYesClick();
  void OnCancelClick();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RemoveBackListener();
};

}  // namespace ub
