/*
 * Runs a request for an interstitial through a chain of checks: the time threshold (only on the
 * CheckTime entry), a scene change, another ad on screen, the data, version and history gates, and
 * last a random draw. The first check that refuses reports the failure and ends the request.
 * Successes and failures go into one history list, which the history gate reads again for later
 * requests. A show that passes stays pending until the network's opened or failed notice settles
 * it.
 */
#include "ads/adrix_inter_controller.h"

#include <algorithm>

#include "ads/ads_data_loader.h"
#include "analytics/analytics_utils.h"

namespace ub {
namespace {

std::string ErrorText(const AdError& error) {
  return std::to_string(error.code) + " " + error.description;
}

}  // namespace

AdsDataLoader* AdrixInterController::adsData() const { return AdsDataLoader::Instance(); }

// Without ads data the probability is 0, but a show request is already refused by IsShouldSkip
// before the draw.
float AdrixInterController::showProbability() const {
  const AdsDataLoader* data = adsData();
  return data ? data->adsRate().inter_probability : 0;
}

float AdrixInterController::GameClock() const { return float(engine().time().time); }

// A hook wired by the scene replaces the engine's answer entirely; the two are not combined.
bool AdrixInterController::ChangingScene() const {
  return isChangingScene ? isChangingScene() : engine().sceneLoadPending();
}

// Loading depends on the data, the version and the sdk only. Pacing is left to the show request,
// so an ad can be ready before its turn comes.
void AdrixInterController::LoadInterstitial() {
  const AdsDataLoader* data = adsData();
  if (data && data->VersionAllowInter() && sdk) sdk->LoadInterstitial();
}

// The threshold belongs to this entry alone: DoShowInterstitialAds called directly skips it. A
// refusal here also enters the history as InterNotShow, and so counts towards the two entries
// IsShouldSkipInterByLogEvents needs.
void AdrixInterController::ShowInterstitialAdsCheckTime() {
  if (IsInterPassDurationThreshold()) {
    Log::Error("AdsController: Pass Check duration threshold for Interstitial");
    DoShowInterstitialAds();
  } else {
    LogShowInterFail(EventInterFail::Control);
    Log::Error("AdsController: Interstitial not shown by duration threshold");
  }
}

bool AdrixInterController::IsInterPassDurationThreshold() const {
  // Without the ads data the threshold is the data's default.
  const AdsDataLoader* data = adsData();
  const float threshold = data ? data->Inter_GameDurationThreshold() : AdsProbabilityData{}.inter_game_duration_threshold;
  // The limit itself passes: with a threshold of 60 and the last show at 100, a request at 159 is
  // refused and one at 160 goes on. As lastTimeShowInter starts at 0, the first ad of a run waits
  // out the threshold from the app start too.
  return GameClock() - lastTimeShowInter >= threshold;
}

void AdrixInterController::DoShowInterstitialAds() {
  // A scene change would take the ad's screen away under it: decide on the new scene.
  if (ChangingScene()) {
    // One waiting request is enough; letting more through would start several routines that all
    // ask for an ad once the new scene is up.
    if (waitingForScene_) {
      Log::Error("AdsController: Interstitial not shown: one already waits for the scene change");
      LogShowInterFail(EventInterFail::Control);
      return;
    }
    waitingForScene_ = true;
    StartRoutine(ShowAfterSceneChange());
    return;
  }
  // showAsked_ covers the gap between asking the network and its answer, when the ad may not be on
  // screen yet; IsShowingFullScreen covers what is already showing.
  if (showAsked_ || (sdk && sdk->IsShowingFullScreen())) {
    Log::Error("AdsController: Interstitial not shown over another ad");
    LogShowInterFail(EventInterFail::Control);
    return;
  }
  // IsShouldSkip has reported its own reason, so logging here would count the refusal twice.
  if (IsShouldSkip()) return;
  const float point = RandomPointToShow();
  // A lower point is a better one. With a probability of 0.3, a draw of 0.5 fails at rate 1 (0.5 >
  // 0.3) but passes at rate 2 (0.25 <= 0.3).
  if (point <= showProbability()) {
    if (sdk && sdk->IsInterstitialReady()) {
      // Counted when the network says it opened, or reported when it says it failed.
      showAsked_ = true;
      // The flag is raised before the call, so a notice that arrives during it already finds the
      // show pending.
      sdk->ShowInterstitial();
    } else {
      Log::Error("AdsController: cannot show inter ads by no ads available");
      LogShowInterFail(EventInterFail::AdsNotAvailable);
    }
  } else {
    Log::Error("AdsController: cannot show inter ads by no probability");
    LogShowInterFail(EventInterFail::Rd_Out);
  }
}

Routine AdrixInterController::ShowAfterSceneChange() {
  while (ChangingScene()) co_await NextFrame();
  // Cleared before the new attempt so that a later scene change can hold a request again. The
  // attempt runs all the checks of DoShowInterstitialAds afresh, but not the time threshold.
  waitingForScene_ = false;
  DoShowInterstitialAds();
}

// Each path that returns true reports exactly one failure first. The data test must stay ahead of
// the version test, which reads through the pointer.
bool AdrixInterController::IsShouldSkip() {
  const AdsDataLoader* data = adsData();
  if (!data) {
    LogShowInterFail(EventInterFail::Network_Off);
    Log::Error("AdsController: Skip Show Interstitial by ads data null");
    return true;
  }
  if (!data->VersionAllowInter()) {
    LogShowInterFail(EventInterFail::VersionNotAllow);
    Log::Error("AdsController: Skip Show Interstitial by version not allow");
    return true;
  }
  // From a probability of 0.5 up the history is not consulted at all.
  if (showProbability() < 0.5f && IsShouldSkipInterByLogEvents()) {
    Log::Error("AdsController: Skip Show Interstitial by control");
    LogShowInterFail(EventInterFail::Control);
    return true;
  }
  return false;
}

// True means skip. A veto is itself recorded as InterNotShow, so it clears the way for later
// requests: in a fresh run at low probability the first two requests are vetoed with 0 and 1
// entries, and the third finds two InterNotShow entries and goes on to the draw.
bool AdrixInterController::IsShouldSkipInterByLogEvents() const {
  const size_t n = listTurnShownAds.size();
  if (n < 2) return true;
  switch (listTurnShownAds[n - 1]) {
    case ShowAdsAction::RewardedVideo: return true;
    // One show may be followed by another, but not by a third: after InterShow, InterShow this
    // request is skipped, and the InterNotShow it leaves lets the next one pass.
    case ShowAdsAction::InterShow: return listTurnShownAds[n - 2] == ShowAdsAction::InterShow;
    case ShowAdsAction::InterNotShow: return false;
  }
  return false;
}

float AdrixInterController::InterNeedShowAfterSleepRate() const {
  const AdsDataLoader* data = adsData();
  const float sleep = data ? data->Inter_SleepThreshold() : AdsProbabilityData{}.inter_sleep_threshold;
  // With a sleep threshold of 120, 300 seconds since the last show give a rate of 2.5, while 60
  // seconds give 0.5, raised to 1 so that a recent ad never lowers the configured chance. The
  // inner max keeps a threshold of zero or less from becoming the divisor.
  return std::max(1.f, (GameClock() - lastTimeShowInter) / std::max(1.f, sleep));
}

float AdrixInterController::RandomPointToShow() {
  const float rate = InterNeedShowAfterSleepRate();
  const float u = engine().random().Value();
  Log::Error("AdsController: Inter need show rate = " + std::to_string(rate) + " rd point start = " + std::to_string(u));
  const float point = u / rate;
  Log::Error("AdsController: Show Interstitial: randomPoint = " + std::to_string(point));
  return point;
}

// Moving lastTimeShowInter restarts both the duration threshold and the growth of the rate, so
// this must run only for an ad that really opened.
void AdrixInterController::LogShowInterSuccess() {
  lastTimeShowInter = GameClock();
  AnalyticsUtils::LogInterShow();
  listTurnShownAds.push_back(ShowAdsAction::InterShow);
}

// The clock is left alone: after a refusal or failure the rate goes on growing from the last real
// show.
void AdrixInterController::LogShowInterFail(EventInterFail pEvent) {
  AnalyticsUtils::LogInterFail(pEvent);
  listTurnShownAds.push_back(ShowAdsAction::InterNotShow);
}

// A rewarded video as the last entry vetoes the next low-probability request. It does not move
// lastTimeShowInter, so the interstitial timing is unaffected.
void AdrixInterController::OnRewardedVideoShown() { listTurnShownAds.push_back(ShowAdsAction::RewardedVideo); }

// --- Notifications of the network ---

void AdrixInterController::OnEnable() {
  if (!sdk) return;
  // Keep this list and the one in OnDisable in step, entry for entry.
  sdk->OnInterstitialAdReady.Add(*this, &AdrixInterController::OnInterstitialAdReady);
  sdk->OnInterstitialAdLoadFailed.Add(*this, &AdrixInterController::OnInterstitialAdLoadFailed);
  sdk->OnInterstitialAdOpened.Add(*this, &AdrixInterController::OnInterstitialAdOpened);
  sdk->OnInterstitialAdShowSucceeded.Add(*this, &AdrixInterController::OnInterstitialAdShowSucceeded);
  sdk->OnInterstitialAdShowFailed.Add(*this, &AdrixInterController::OnInterstitialAdShowFailed);
  sdk->OnInterstitialAdClicked.Add(*this, &AdrixInterController::OnInterstitialAdClicked);
  sdk->OnInterstitialAdClosed.Add(*this, &AdrixInterController::OnInterstitialAdClosed);
}

void AdrixInterController::OnDisable() {
  if (!sdk) return;
  sdk->OnInterstitialAdReady.Remove(*this, &AdrixInterController::OnInterstitialAdReady);
  sdk->OnInterstitialAdLoadFailed.Remove(*this, &AdrixInterController::OnInterstitialAdLoadFailed);
  sdk->OnInterstitialAdOpened.Remove(*this, &AdrixInterController::OnInterstitialAdOpened);
  sdk->OnInterstitialAdShowSucceeded.Remove(*this, &AdrixInterController::OnInterstitialAdShowSucceeded);
  sdk->OnInterstitialAdShowFailed.Remove(*this, &AdrixInterController::OnInterstitialAdShowFailed);
  sdk->OnInterstitialAdClicked.Remove(*this, &AdrixInterController::OnInterstitialAdClicked);
  sdk->OnInterstitialAdClosed.Remove(*this, &AdrixInterController::OnInterstitialAdClosed);
}

void AdrixInterController::OnInterstitialAdReady() { Log::Error("AdsController: Interstitial ready"); }

void AdrixInterController::OnInterstitialAdLoadFailed(AdError error) {
  Log::Error("AdsController: Interstitial load failed: " + ErrorText(error));
}

void AdrixInterController::OnInterstitialAdOpened() {
  Log::Error("AdsController: Interstitial opened");
  // Only a show asked for here counts, and clearing the flag makes a repeated notice harmless to
  // the history.
  if (!showAsked_) return;
  showAsked_ = false;
  LogShowInterSuccess();
}

// Not counted here, since the opened notice has already recorded the show.
void AdrixInterController::OnInterstitialAdShowSucceeded() { Log::Error("AdsController: Interstitial show succeeded"); }

void AdrixInterController::OnInterstitialAdShowFailed(AdError error) {
  Log::Error("AdsController: Interstitial show failed: " + ErrorText(error));
  // A failure that comes after the opened notice finds the flag down, so one show cannot be
  // recorded as both shown and not shown.
  if (!showAsked_) return;
  showAsked_ = false;
  LogShowInterFail(EventInterFail::AdsNotAvailable);
}

void AdrixInterController::OnInterstitialAdClicked() { Log::Error("AdsController: Interstitial clicked"); }

void AdrixInterController::OnInterstitialAdClosed() { Log::Error("AdsController: Interstitial closed"); }

}  // namespace ub
