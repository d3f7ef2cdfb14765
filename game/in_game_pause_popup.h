#pragma once
// The settings popup: resume, sound on or off, rate, like and share. Device back and a
// tap on the fog close it.
#include "framework/base_popup.h"

namespace ub {

class InGamePausePopup : public BasePopup {
 public:
  Ref<Button> rateBtn;
  Ref<Button> resumeBtn;
  Ref<Button> likeUsBtn;
  Ref<Button> soundOnBtn;
  Ref<Button> soundOffBtn;
  Ref<Button> shareBtn;
  Ref<Button> fogButton;

  void OpenPopup() override;
  void OnRateClick();
  void OnResumeClick();
  void OnLikeUsClick();
  void OnSoundOnClick();
  void OnSoundOffClick();
  void OnShareClicked();
  void SetSoundVisible(bool isSoundOn);

 protected:
  void Start() override;
};

}  // namespace ub
