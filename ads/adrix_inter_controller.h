#pragma once
// Decides, each time the game asks for an interstitial, whether one is shown: the ads
// data and version gates, the history veto while the show probability is low, and a draw
// whose chance grows with the time since the last one. Every outcome is reported once.
//
// Beyond the pacing rules it never shows one over another ad or while a scene is being
// changed (a request then waits for the new scene), and a show counts only when the
// network says it opened.
#include <functional>
#include <vector>

#include "ads/show_ads_action.h"
#include "analytics/analytics_types.h"
#include "platform/ads_sdk.h"
#include "platform/engine.h"

namespace ub {

class AdsDataLoader;

class AdrixInterController : public Component {
 public:
  // Wired by the scene.
  AdsSdkLink sdk;
  // Whether a scene change is under way; empty: the engine's pending scene loads.
  std::function<bool()> isChangingScene;

  float lastTimeShowInter = 0;  // seconds of the game clock; 0 is the app start
  std::vector<ShowAdsAction> listTurnShownAds;  // every outcome of the run, oldest first

  AdsDataLoader* adsData() const;
  float showProbability() const;

  void LoadInterstitial();
  void DoShowInterstitialAds();
  void ShowInterstitialAdsCheckTime();
  void LogShowInterFail(EventInterFail pEvent);
  void OnRewardedVideoShown();
  bool IsShouldSkip();
  bool IsShouldSkipInterByLogEvents() const;
  bool IsInterPassDurationThreshold() const;
  float InterNeedShowAfterSleepRate() const;
  float RandomPointToShow();
  void LogShowInterSuccess();

  // A show asked of the network that has not opened or failed yet.
  bool showPending() const { return showAsked_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float GameClock() const;
  bool ChangingScene() const;
  Routine ShowAfterSceneChange();
  void OnInterstitialAdReady();
  void OnInterstitialAdLoadFailed(AdError error);
  void OnInterstitialAdOpened();
  void OnInterstitialAdShowSucceeded();
  void OnInterstitialAdShowFailed(AdError error);
  void OnInterstitialAdClicked();
  void OnInterstitialAdClosed();

  bool showAsked_ = false;
  bool waitingForScene_ = false;
};

}  // namespace ub
