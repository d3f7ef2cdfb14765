#pragma once
// What the ads facade forwards to: one mediation component. The base does nothing.
#include <functional>

#include "analytics/analytics_types.h"
#include "platform/engine.h"

namespace ub {

class AdsMediationBase : public Component {
 public:
  virtual void AllowLoadBanner() {}
  virtual void StartLoadInterstitial() {}
  virtual void ShowInterstitialAds() {}
  virtual void ShowInterstitialAdsCheckTime() {}
  virtual void LogShowInterFail(EventInterFail) {}
  virtual bool IsRewardedVideoAdsAvailable() { return false; }
  virtual void LoadRewardedVideoAds() {}
  virtual void PlayRewardedVideoAds(std::function<void(bool)>) {}
  // The room the banner takes at the bottom of the screen, in screen pixels.
  virtual float BannerHeightPixels() const { return 0; }
};

}  // namespace ub
