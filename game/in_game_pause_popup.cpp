/*
 * Connects the settings buttons to resuming, the sound switch and the social actions. Start adds
 * the handlers once, and OpenPopup matches the sound buttons to the current setting before the
 * base class opens the popup.
 */
#include "game/in_game_pause_popup.h"

#include "online/social_manager.h"

#include "framework/audio_manager.h"

namespace ub {

void InGamePausePopup::Start() {
  // The rate, like, share and fog buttons are not in this list; one that is absent simply gets no
  // handler.
  RequireWired({{"rootTransform", bool(rootTransform)}, {"fog", bool(fog)}, {"resumeBtn", bool(resumeBtn)},
                {"soundOnBtn", bool(soundOnBtn)}, {"soundOffBtn", bool(soundOffBtn)}});
  if (Button* b = rateBtn.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnRateClick);
  if (Button* b = resumeBtn.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnResumeClick);
  if (Button* b = fogButton.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnResumeClick);
  if (Button* b = likeUsBtn.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnLikeUsClick);
  if (Button* b = soundOnBtn.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnSoundOnClick);
  if (Button* b = soundOffBtn.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnSoundOffClick);
  if (Button* b = shareBtn.Get()) b->OnClick.Add(*this, &InGamePausePopup::OnShareClicked);
}

void InGamePausePopup::OpenPopup() {
  CloseOnBack();
  const AudioManager* audio = AudioManager::Instance();
  // Without an audio manager the sound is shown as on.
  SetSoundVisible(!audio || audio->isSoundOn);
  BasePopup::OpenPopup();
}

void InGamePausePopup::OnResumeClick() { CloseDialog(nullptr); }

// Each sound button shows the present state, so pressing the "on" button turns sound off and swaps
// in the other.
void InGamePausePopup::OnSoundOnClick() {
  AudioManager::TurnOffSound();
  SetSoundVisible(false);
}

void InGamePausePopup::OnSoundOffClick() {
  AudioManager::TurnOnSound();
  SetSoundVisible(true);
}

// Exactly one of the two is active when both are wired.
void InGamePausePopup::SetSoundVisible(bool isSoundOn) {
  if (Button* b = soundOnBtn.Get()) b->gameObject().SetActive(isSoundOn);
  if (Button* b = soundOffBtn.Get()) b->gameObject().SetActive(!isSoundOn);
}

// Rating, the social page and sharing arrive with the social layer; until then they
// only say they were asked for.
// The popup stays open: the page opens in the browser, or the link is copied.
void InGamePausePopup::OnRateClick() {
  // With no social manager, the tap does nothing.
  if (SocialManager* social = SocialManager::Instance()) social->RateApp();
}
void InGamePausePopup::OnLikeUsClick() {
  if (SocialManager* social = SocialManager::Instance()) social->LikeUs();
}
void InGamePausePopup::OnShareClicked() {
  if (SocialManager* social = SocialManager::Instance()) social->ShareGame();
}

}  // namespace ub
