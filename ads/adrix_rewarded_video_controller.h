#pragma once
// Plays a rewarded video for one caller at a time and turns the network's notices, which
// come in either order, into one result: reward earned or not, told exactly once.
#include <cstdint>
#include <functional>

#include "platform/ads_sdk.h"
#include "platform/engine.h"

namespace ub {

class AdrixRewardedVideoController : public Component {
 public:
  enum class RewardState { Idle = 0, Showing = 1, GotReward = 2 };
  // Frames a notice waits before the result is read, so a reward just after the close counts.
  static constexpr int SUMMARY_FRAMES = 3;
  // After a close with no reward yet, how long (real time in the foreground) a late
  // reward notice is still waited for.
  static constexpr double REWARD_GRACE_SECONDS = 1.0;

  AdsSdkLink sdk;  // wired by the scene
  RewardState rewardState = RewardState::Idle;
  std::function<void(bool)> resultCallback;

  bool IsRewardedVideoAdsAvailable() const;
  void StartLoadRewardedVideoAds();
  void DoPlayRewardedVideoAds(std::function<void(bool)> callback);
  Routine SummaryResult(uint64_t play, bool afterClose);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Finish();
  void OnRewardedVideoAdRewarded(AdPlacement placement);
  void OnRewardedVideoAdClosed();
  void OnRewardedVideoAdShowFailed(AdError error);
  void OnRewardedVideoAvailabilityChanged(bool available);
  void OnRewardedVideoAdOpened();
  void OnRewardedVideoAdStarted();
  void OnRewardedVideoAdEnded();
  void OnRewardedVideoAdClicked(AdPlacement placement);

  uint64_t play_ = 0;  // which play the notices and routines belong to
};

}  // namespace ub
