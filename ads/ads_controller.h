#pragma once
// The one way the game reaches ads: checks that ads may be handled at all and forwards
// each request to the mediation component.
#include <functional>

#include "ads/ads_mediation_base.h"
#include "ads/show_ads_action.h"
#include "platform/engine.h"

namespace ub {

class AdsController : public SingleInstance<AdsController> {
 public:
  Ref<AdsMediationBase> adsMediation;  // wired by the scene
  // While true, interstitial and banner requests are refused (rewarded videos are not).
  bool isNoAds = false;

  static bool IsExist() { return Instance() != nullptr; }
  static bool IsNoAds() { return Instance() && Instance()->isNoAds; }
  static bool CanControlAds() { return IsExist() && !IsNoAds(); }
  static AdsMediationBase* mediation() { return Instance() ? Instance()->adsMediation.Get() : nullptr; }

  static void InitMediation();
  static void LoadInterstitialAds();
  static void ShowInterstitialAds();
  static void ShowInterstitialAdsCheckTime();
  static bool IsRewardedVideoAvailable();
  bool IsRewardedVideoAdsAvailable() const;
  static void LoadRewardedVideoAds();
  // The callback is told true when the reward was earned, false otherwise; exactly once,
  // on the main thread, and at once when no video can play.
  static void PlayRewardedVideoAds(std::function<void(bool)> callback);
  static void AllowLoadBanner();
  // The room screens keep free for the banner at the bottom, in screen pixels: kept from
  // the start, so a banner that arrives later never moves the board under a finger; 0
  // without a network or with ads off.
  static float BannerHeightPixels();

 protected:
  void Awake() override { ClaimInstance(false); }
};

}  // namespace ub
