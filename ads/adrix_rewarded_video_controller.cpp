/*
 * Carries one rewarded play from request to answer. A play moves the state from Idle to Showing
 * and, if the reward notice comes, to GotReward; reward, close and failure notices each start a
 * SummaryResult routine, and the first to get through calls Finish, which answers the caller and
 * returns to Idle. Several routines may run for one play, so each carries the play number it was
 * started for and gives up when a newer play has begun.
 */
#include "ads/adrix_rewarded_video_controller.h"

#include <algorithm>
#include <utility>

namespace ub {
namespace {

// A frame's share of the grace: a trip to the background does not use it up.
constexpr double kMaxGraceStep = 0.1;

}  // namespace

bool AdrixRewardedVideoController::IsRewardedVideoAdsAvailable() const {
  return sdk && sdk->IsRewardedVideoAvailable();
}

void AdrixRewardedVideoController::StartLoadRewardedVideoAds() {
  // A play still waiting for its answer keeps it: a new screen asking for the next video
  // must not drop a reward the player has watched for.
  if (rewardState != RewardState::Idle) return;
  resultCallback = nullptr;
}

void AdrixRewardedVideoController::DoPlayRewardedVideoAds(std::function<void(bool)> callback) {
  // This comes before the state is touched, so a request that cannot be played does not end a play
  // still waiting for its answer.
  if (!IsRewardedVideoAdsAvailable()) return;
  if (rewardState != RewardState::Idle) {
    // Only one caller at a time: the one waiting is told before another takes its place.
    Log::Error("AdrixRewardedVideoController: a new play replaces one still waiting; that one gets no reward");
    Finish();
  }
  // A new number cuts off the routines of the previous play: they compare their own number after
  // waiting and leave without answering this one.
  ++play_;
  rewardState = RewardState::Showing;
  resultCallback = std::move(callback);
  // Called last, when state and callback are in place, so a notice raised during the call is
  // credited to this play.
  sdk->ShowRewardedVideo();
}

// If the close comes first and the reward one frame later, the close routine finds GotReward after
// its frames, skips the grace and answers true. The reward's routine then reaches Finish with no
// callback left and changes nothing.
Routine AdrixRewardedVideoController::SummaryResult(uint64_t play, bool afterClose) {
  for (int i = 0; i < SUMMARY_FRAMES; ++i) co_await NextFrame();
  if (play != play_) co_return;  // a later play's business now
  if (afterClose && rewardState == RewardState::Showing) {
    // Some networks pay only after the close: wait a little for the reward, no longer.
    double waited = 0;
    // Three things end the wait early: a newer play, a reward, or another routine of this play
    // having answered already. Only the time limit leaves the state at Showing, which Finish reads
    // as no reward.
    while (play == play_ && rewardState == RewardState::Showing && waited < REWARD_GRACE_SECONDS) {
      co_await NextFrame();
      // Unscaled time keeps running when the game is paused by its time scale. A frame of 5
      // seconds after a return from the background counts as 0.1, so the grace lasts at least ten
      // frames.
      waited += std::min<double>(engine().time().unscaledDeltaTime, kMaxGraceStep);
    }
    // Finish works on whichever play is current, so calling it for an old one would answer the
    // wrong caller.
    if (play != play_) co_return;
  }
  Finish();
}

// State and callback are taken out and reset before the call. The callback may therefore start the
// next play from inside, and nothing here overwrites that play afterwards; a second Finish finds
// an empty callback and returns.
void AdrixRewardedVideoController::Finish() {
  const RewardState previous = rewardState;
  rewardState = RewardState::Idle;
  std::function<void(bool)> callback = std::exchange(resultCallback, nullptr);
  if (!callback) return;
  if (previous == RewardState::GotReward) callback(true);
  else if (previous == RewardState::Showing) callback(false);
}

// --- Notifications of the network ---

void AdrixRewardedVideoController::OnEnable() {
  if (!sdk) return;
  // Each entry needs its matching Remove in OnDisable, with the same object and method.
  sdk->OnRewardedVideoAdRewarded.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdRewarded);
  sdk->OnRewardedVideoAdClosed.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdClosed);
  sdk->OnRewardedVideoAdShowFailed.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdShowFailed);
  sdk->OnRewardedVideoAvailabilityChanged.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAvailabilityChanged);
  sdk->OnRewardedVideoAdOpened.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdOpened);
  sdk->OnRewardedVideoAdStarted.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdStarted);
  sdk->OnRewardedVideoAdEnded.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdEnded);
  sdk->OnRewardedVideoAdClicked.Add(*this, &AdrixRewardedVideoController::OnRewardedVideoAdClicked);
}

void AdrixRewardedVideoController::OnDisable() {
  if (!sdk) return;
  sdk->OnRewardedVideoAdRewarded.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdRewarded);
  sdk->OnRewardedVideoAdClosed.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdClosed);
  sdk->OnRewardedVideoAdShowFailed.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdShowFailed);
  sdk->OnRewardedVideoAvailabilityChanged.Remove(*this,
                                                 &AdrixRewardedVideoController::OnRewardedVideoAvailabilityChanged);
  sdk->OnRewardedVideoAdOpened.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdOpened);
  sdk->OnRewardedVideoAdStarted.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdStarted);
  sdk->OnRewardedVideoAdEnded.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdEnded);
  sdk->OnRewardedVideoAdClicked.Remove(*this, &AdrixRewardedVideoController::OnRewardedVideoAdClicked);
}

void AdrixRewardedVideoController::OnRewardedVideoAdRewarded(AdPlacement placement) {
  Log::Error("AdrixRewardedVideoController: rewarded " + std::to_string(placement.rewardAmount) + " " +
             placement.rewardName);
  // A reward for a play already answered (or never asked for) changes nothing.
  if (rewardState != RewardState::Showing) return;
  // Set at once and not after the frames, so a close routine already waiting sees the reward. Its
  // own routine passes false because there is nothing left to wait for.
  rewardState = RewardState::GotReward;
  StartRoutine(SummaryResult(play_, false));
}

void AdrixRewardedVideoController::OnRewardedVideoAdClosed() {
  Log::Error("AdrixRewardedVideoController: video closed");
  // Started even when the play has been answered; Finish then has no callback to call. The number
  // is taken now, so a play begun during the wait is not touched.
  StartRoutine(SummaryResult(play_, true));
}

void AdrixRewardedVideoController::OnRewardedVideoAdShowFailed(AdError error) {
  Log::Error("AdrixRewardedVideoController: show failed " + std::to_string(error.code) + " " + error.description);
  // No grace for a video that failed to show: after the usual frames the caller is told false,
  // unless a reward was noted.
  StartRoutine(SummaryResult(play_, false));
}

// Only logged, as IsRewardedVideoAdsAvailable asks the sdk each time and keeps no copy that could
// go stale.
void AdrixRewardedVideoController::OnRewardedVideoAvailabilityChanged(bool available) {
  Log::Error(std::string("AdrixRewardedVideoController: available ") + (available ? "true" : "false"));
}
void AdrixRewardedVideoController::OnRewardedVideoAdOpened() { Log::Error("AdrixRewardedVideoController: opened"); }
void AdrixRewardedVideoController::OnRewardedVideoAdStarted() { Log::Error("AdrixRewardedVideoController: started"); }
void AdrixRewardedVideoController::OnRewardedVideoAdEnded() { Log::Error("AdrixRewardedVideoController: ended"); }
void AdrixRewardedVideoController::OnRewardedVideoAdClicked(AdPlacement placement) {
  Log::Error("AdrixRewardedVideoController: clicked " + placement.placementName);
}

}  // namespace ub
