#pragma once
// The one mediation: starts the network, passes on the app's pause state and hands each
// kind of ad to its controller.
#include <string>

#include "ads/adrix_banner_controller.h"
#include "ads/adrix_inter_controller.h"
#include "ads/adrix_rewarded_video_controller.h"
#include "ads/ads_mediation_base.h"

namespace ub {

class AdsMediationAdrix : public AdsMediationBase {
 public:
  // Wired by the scene.
  AdsSdkLink sdk;
  std::string androidAppKey;
  std::string iosAppKey;  // kept with the settings, not read
  Ref<AdrixBannerController> banner;
  Ref<AdrixInterController> inter;
  Ref<AdrixRewardedVideoController> rewardedVideo;
  bool mediationInited = false;

  const std::string& appKey() const { return androidAppKey; }
  void InitAdrixMediation();

  void AllowLoadBanner() override;
  void StartLoadInterstitial() override;
  void ShowInterstitialAds() override;
  void ShowInterstitialAdsCheckTime() override;
  void LogShowInterFail(EventInterFail pEvent) override;
  bool IsRewardedVideoAdsAvailable() override;
  void LoadRewardedVideoAds() override;
  void PlayRewardedVideoAds(std::function<void(bool)> callback) override;
  float BannerHeightPixels() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool paused);
};

}  // namespace ub
