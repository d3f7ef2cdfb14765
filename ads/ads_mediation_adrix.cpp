/*
 * Passes each ad request on to the banner, interstitial or rewarded-video controller, and the
 * app's pause state to the ads SDK. The controllers are looked up at each call; when one is
 * absent, requests to it are dropped, availability is false and the banner height is 0. Playing a
 * rewarded video ties two controllers together, because the interstitial side is told when the
 * video ends.
 */
#include "ads/ads_mediation_adrix.h"

namespace ub {

void AdsMediationAdrix::Awake() {
  Log::Error("AdsMediationAdrix: created");
  if (!sdk) return;
  sdk->ValidateIntegration();
  Log::Error("AdsMediationAdrix: plugin version " + sdk->PluginVersion());
}

void AdsMediationAdrix::Start() { engine().OnApplicationPause.Add(*this, &AdsMediationAdrix::OnApplicationPause); }

// Removes the same object and method pair that Start added, so the engine does not call into a
// destroyed component.
void AdsMediationAdrix::OnDestroy() {
  engine().OnApplicationPause.Remove(*this, &AdsMediationAdrix::OnApplicationPause);
}

void AdsMediationAdrix::OnApplicationPause(bool paused) {
  Log::Error(std::string("AdsMediationAdrix: pause ") + (paused ? "true" : "false"));
  if (sdk) sdk->OnApplicationPause(paused);
}

void AdsMediationAdrix::InitAdrixMediation() {
  if (mediationInited) return;
  // Set before the SDK is called, and also when no SDK is wired, so later calls return at once in
  // either case.
  mediationInited = true;
  Log::Error("AdsMediationAdrix: init mediation");
  if (sdk) sdk->Init(androidAppKey);
}

void AdsMediationAdrix::AllowLoadBanner() {
  if (AdrixBannerController* b = banner.Get()) b->LoadBanner();
}

void AdsMediationAdrix::StartLoadInterstitial() {
  if (AdrixInterController* i = inter.Get()) i->LoadInterstitial();
}

void AdsMediationAdrix::ShowInterstitialAds() {
  if (AdrixInterController* i = inter.Get()) i->DoShowInterstitialAds();
}

void AdsMediationAdrix::ShowInterstitialAdsCheckTime() {
  if (AdrixInterController* i = inter.Get()) i->ShowInterstitialAdsCheckTime();
}

void AdsMediationAdrix::LogShowInterFail(EventInterFail pEvent) {
  if (AdrixInterController* i = inter.Get()) i->LogShowInterFail(pEvent);
}

bool AdsMediationAdrix::IsRewardedVideoAdsAvailable() {
  const AdrixRewardedVideoController* r = rewardedVideo.Get();
  return r && r->IsRewardedVideoAdsAvailable();
}

void AdsMediationAdrix::LoadRewardedVideoAds() {
  if (AdrixRewardedVideoController* r = rewardedVideo.Get()) r->StartLoadRewardedVideoAds();
}

void AdsMediationAdrix::PlayRewardedVideoAds(std::function<void(bool)> callback) {
  // A caller asking when no video can play is answered at once, so its screen is never
  // left waiting; nothing was shown, so the history is not touched.
  if (!IsRewardedVideoAdsAvailable()) {
    Log::Error("AdsMediationAdrix: no rewarded video to play");
    if (callback) callback(false);
    return;
  }
  // The reference needs no null check here, because the availability test above is true only when
  // the controller exists. The lambda holds a plain this, so the component must outlive the video.
  // When the video ends, the caller is answered first, then the next video is loaded and the
  // interstitial controller told, whatever the result.
  rewardedVideo->DoPlayRewardedVideoAds([this, callback](bool result) {
    if (callback) callback(result);
    LoadRewardedVideoAds();
    if (AdrixInterController* i = inter.Get()) i->OnRewardedVideoShown();
  });
}

float AdsMediationAdrix::BannerHeightPixels() const {
  const AdrixBannerController* b = banner.Get();
  return b ? b->BannerHeightPixels() : 0;
}

}  // namespace ub
