/*
 * Passes the social actions on to the Android half and the social SDK. Start asks for the
 * game-service sign-in first and then activates the SDK, initialising it if needed. An action
 * whose parts are not wired does nothing.
 */
#include "online/social_manager.h"

#include "online/store_address.h"

namespace ub {

void SocialManager::Start() {
  Auth();
  if (!socialSdk) return;
  if (socialSdk->IsInitialized()) {
    socialSdk->ActivateApp();
    return;
  }
  // The callback holds the SDK pointer and not this manager, so the SDK must live until
  // initialisation has answered.
  SocialSdk* sdk = socialSdk;
  socialSdk->Init(
      [sdk] {
        if (sdk->IsInitialized()) sdk->ActivateApp();
        else Log::Error("SocialManager: the social network failed to initialise");
      },
      [](bool) {});
}

void SocialManager::Auth() {
  if (authenticated) return;
  if (SocialAndroid* android = socialAndroid.Get()) android->Authenticate();
  // Records that the step was taken, not that the player is signed in.
  authenticated = true;
}

void SocialManager::AddFirstAuthResultListener(const void* key, std::function<void(bool)> callback) {
  if (SocialAndroid* android = socialAndroid.Get()) android->AddFirstAuthResultListener(key, std::move(callback));
}

void SocialManager::RemoveFirstAuthResultListener(const void* key) {
  if (SocialAndroid* android = socialAndroid.Get()) android->RemoveFirstAuthResultListener(key);
}

void SocialManager::ShareGame() {
  // Runs before the checks below, so a share is logged even when no SDK or platform half is wired.
  if (logShare) logShare();
  SocialAndroid* android = socialAndroid.Get();
  if (!socialSdk || !android) return;
  socialSdk->ShareLink(android->AppUrl(), "", "", "");
}

void SocialManager::RateApp() {
  if (logRate) logRate();
  if (SocialAndroid* android = socialAndroid.Get()) android->RateApp();
}

void SocialManager::OpenApp(const std::string& appId) {
  if (SocialAndroid* android = socialAndroid.Get()) android->OpenApp(appId);
}

void SocialManager::LikeUs() {
  // The address is a setting, so it gets the same check as the store pages.
  if (!IsWebAddress(likeUsAddress)) {
    Log::Error("SocialManager: not opening the social page: its address is not a plain web address");
    return;
  }
  engine().device().OpenUrl(likeUsAddress);
}

}  // namespace ub
