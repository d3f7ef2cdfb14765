#pragma once
// A world with the ads objects as the game makes them, over a scripted ad network or our
// local one, with the analytics recorded and ads settings of a chosen show probability.
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_controller.h"
#include "ads/ads_data_loader.h"
#include "ads/ads_mediation_adrix.h"
#include "analytics/analytics_utils.h"
#include "ads/time_loger.h"
#include "scenes/ads_objects.h"
#include "services/local_ad_network.h"
#include "tests/recording_analytics.h"
#include "tests/world.h"

namespace ub::test {

// A network whose answers the test sets and whose notices the test raises.
class ScriptedAdsSdk : public AdsSdk {
 public:
  bool interReady = true;
  bool videoAvailable = true;
  bool fullScreen = false;
  int interShows = 0;
  int videoShows = 0;

  void ValidateIntegration() override {}
  std::string PluginVersion() const override { return "scripted"; }
  void Init(const std::string&) override {}
  void OnApplicationPause(bool) override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return interReady; }
  void ShowInterstitial() override { ++interShows; }
  bool IsRewardedVideoAvailable() const override { return videoAvailable; }
  void ShowRewardedVideo() override { ++videoShows; }
  void LoadBanner(BannerSize, BannerPosition) override {}
  void DestroyBanner() override {}
  float BannerHeightPixels() const override { return 0; }
  bool IsBannerShowing() const override { return false; }
  bool IsShowingFullScreen() const override { return fullScreen; }
};

class AdsWorld : public World {
 public:
  // probability < 0: no ads settings at all.
  explicit AdsWorld(AdsSdk& sdk, float probability = 0.36f, bool interAllowed = true) {
    Build(sdk, probability, interAllowed);
  }
  // Over our own ad network on this world's engine.
  explicit AdsWorld(const AdNetworkConfig& config, float probability = 0.36f) {
    local = std::make_unique<LocalAdNetwork>(engine, config);
    Build(*local, probability, true);
  }

  void Build(AdsSdk& sdk, float probability, bool interAllowed) {
    engine.BeginBuild();
    AnalyticsUtils& a = engine.CreateObject("AnalyticsUtils").AddComponent<AnalyticsUtils>();
    a.service = &analytics;
    if (probability >= 0) {
      AdsDataLoader& loader = engine.CreateObject("AdsDataLoader").AddComponent<AdsDataLoader>();
      loader.adsMasterData.android.versionEnable = {{AdsDataLoader::ADS_VERSION_CODE, true, interAllowed, true}};
      loader.adsMasterData.android.probability.inter_probability = probability;
    }
    engine.EndBuild();
    CreateAdsObjects(engine, &sdk);
    AdsController::InitMediation();
    Frames(1);
    analytics.events.clear();
  }

  AdsMediationAdrix& mediation() { return *dynamic_cast<AdsMediationAdrix*>(AdsController::mediation()); }
  AdrixInterController& inter() { return *mediation().inter; }
  AdrixRewardedVideoController& video() { return *mediation().rewardedVideo; }
  // Moves both clocks on: one long frame, then a second of ordinary frames.
  void Seconds(double s) {
    if (s > 1) {
      engine.SetMaximumDeltaTime(float(s));
      device.Advance(s - 1);
      engine.RunFrame();
      engine.SetMaximumDeltaTime(1.f / 3.f);
    }
    Frames(60);
  }
  std::vector<std::string> InterEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : analytics.events)
      if (e.rfind("Inter_", 0) == 0) out.push_back(e);
    return out;
  }

  RecordingAnalytics analytics;
  std::unique_ptr<LocalAdNetwork> local;  // goes before the engine
};

}  // namespace ub::test
