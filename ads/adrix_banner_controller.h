#pragma once
// Asks the network for a banner at the bottom of the screen once the ads data allows
// banners, and reports how it went.
#include "platform/ads_sdk.h"
#include "platform/engine.h"

namespace ub {

class AdsDataLoader;

class AdrixBannerController : public Component {
 public:
  AdsSdkLink sdk;  // wired by the scene

  AdsDataLoader* adsData() const;
  void LoadBanner();
  Routine DoLoadBanner();
  void DestroyBanner();
  // The room kept for the banner at the bottom of the screen, in screen pixels.
  float BannerHeightPixels() const { return sdk ? sdk->BannerHeightPixels() : 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(AdError error);
  void OnBannerAdClicked();
  void OnBannerAdScreenPresented();
  void OnBannerAdScreenDismissed();
  void OnBannerAdLeftApplication();
};

}  // namespace ub
