// A rewarded video's result is told once, whatever order the network's notices come in,
// and a reward is never paid twice nor lost when it comes just after the close.
#include <gtest/gtest.h>

#include "services/local_ad_network.h"
#include "tests/ads_world.h"

namespace ub {
namespace {

using test::AdsWorld;
using test::ScriptedAdsSdk;

// Keeps each answer in order of arrival, so a second answer to one play shows up as an extra
// element and not as an overwritten value.
struct Results {
  std::vector<bool> told;
  // The callback holds a bare pointer to this object, so a Results must stay where it is and
  // outlive any play that may still answer.
  std::function<void(bool)> Callback() {
    return [this](bool r) { told.push_back(r); };
  }
};

TEST(RewardedVideoTest, EveryOrderOfNoticesGivesOneResult) {
  // Reward, Close and Fail raise the network's notices. Frame is one frame and Second is 60, so a
  // case can place a notice within the grace or well past it.
  enum Step { Reward, Close, Fail, Pause, Resume, Frame, Second };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool result;
  };
  const std::vector<Case> cases = {
      {"reward then close", {Reward, Frame, Close}, true},
      {"close then reward", {Close, Frame, Reward}, true},
      {"close then a late reward within the grace", {Close, Frame, Frame, Frame, Frame, Frame, Reward}, true},
      {"close without reward", {Close}, false},
      {"close, then a reward after the grace", {Close, Second, Second, Reward}, false},
      {"failure to start", {Fail}, false},
      {"background during the video", {Pause, Resume, Reward, Close}, true},
      {"background just after the close", {Close, Pause, Resume, Frame, Reward}, true},
      {"reward twice and close twice", {Reward, Reward, Close, Frame, Close, Reward}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAdsSdk sdk;
    AdsWorld w(sdk);
    Results results;
    AdsController::PlayRewardedVideoAds(results.Callback());
    EXPECT_EQ(sdk.videoShows, 1);
    for (Step s : c.steps) {
      switch (s) {
        case Reward: sdk.OnRewardedVideoAdRewarded.Raise({"p", "Coins", 1}); break;
        case Close: sdk.OnRewardedVideoAdClosed.Raise(); break;
        case Fail: sdk.OnRewardedVideoAdShowFailed.Raise({520, "no start"}); break;
        // The 600 passes on the device's clock while the game is paused. In the case that pauses
        // just after the close the reward must still count, so that time may not use up the grace.
        case Pause: w.device.Pause(); w.Frames(1); w.device.Advance(600); break;
        case Resume: w.device.Resume(); w.Frames(1); break;
        case Frame: w.Frames(1); break;
        case Second: w.Frames(60); break;
      }
    }
    // As long as the two Second steps that one case treats as past the grace, so a close without a
    // reward has been answered by now and a stray second answer would show.
    w.Frames(120);
    EXPECT_EQ(results.told, std::vector<bool>{c.result});
    EXPECT_EQ(w.video().rewardState, AdrixRewardedVideoController::RewardState::Idle);
    EXPECT_EQ(w.inter().listTurnShownAds, std::vector<ShowAdsAction>{ShowAdsAction::RewardedVideo});
  }
}

// No frame is run here, so the answer has to come from inside the call. Unlike a show that fails
// to start, a play without a video leaves no entry in the turn list.
TEST(RewardedVideoTest, NoVideoToPlayIsAnsweredFalseAtOnce) {
  ScriptedAdsSdk sdk;
  sdk.videoAvailable = false;
  AdsWorld w(sdk);
  Results results;
  AdsController::PlayRewardedVideoAds(results.Callback());
  EXPECT_EQ(results.told, std::vector<bool>{false});
  EXPECT_EQ(sdk.videoShows, 0);
  EXPECT_TRUE(w.inter().listTurnShownAds.empty());
}

TEST(RewardedVideoTest, WithoutTheFacadeTheAnswerIsFalse) {
  test::World w;
  Results results;
  AdsController::PlayRewardedVideoAds(results.Callback());
  AdsController::PlayRewardedVideoAds(nullptr);
  EXPECT_EQ(results.told, std::vector<bool>{false});
  EXPECT_FALSE(AdsController::IsRewardedVideoAvailable());
}

TEST(RewardedVideoTest, ASecondPlayTellsTheFirstCallerFirst) {
  ScriptedAdsSdk sdk;
  AdsWorld w(sdk);
  Results first, second;
  AdsController::PlayRewardedVideoAds(first.Callback());
  AdsController::PlayRewardedVideoAds(second.Callback());
  // The first caller is answered during the second call, before any notice; the reward raised
  // below must then reach the second caller alone.
  EXPECT_EQ(first.told, std::vector<bool>{false});
  sdk.OnRewardedVideoAdRewarded.Raise({"p", "Coins", 1});
  sdk.OnRewardedVideoAdClosed.Raise();
  w.Frames(120);
  EXPECT_EQ(first.told, std::vector<bool>{false});
  EXPECT_EQ(second.told, std::vector<bool>{true});
}

// The same through our own network, as the desktop game plays it.
TEST(RewardedVideoTest, TheLocalNetworkPaysOnceInEachOfItsOrders) {
  // Videos last 5 seconds here, so watching for 6 runs past the end and watching for 2 closes
  // early. The failing show skips the watching, and its 0 goes unused.
  struct Case {
    const char* name;
    RewardOrder order;
    bool showFails;
    double watchSeconds;
    bool result;
  };
  const std::vector<Case> cases = {
      {"reward before the close", RewardOrder::BeforeClose, false, 6, true},
      {"reward after the close", RewardOrder::AfterClose, false, 6, true},
      {"closed early", RewardOrder::BeforeClose, false, 2, false},
      {"a network that never pays", RewardOrder::Never, false, 6, false},
      {"the show fails", RewardOrder::BeforeClose, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdNetworkConfig config;
    config.videoSeconds = 5;
    config.loadSeconds = 0.5;
    config.rewardOrder = c.order;
    config.showFails = c.showFails;
    AdsWorld w(config);
    LocalAdNetwork* own = w.local.get();
    w.Frames(60);
    ASSERT_TRUE(AdsController::IsRewardedVideoAvailable());
    Results results;
    AdsController::PlayRewardedVideoAds(results.Callback());
    w.Frames(2);
    if (!c.showFails) {
      ASSERT_EQ(own->showing(), LocalAdNetwork::Showing::RewardedVideo);
      w.Frames(int(c.watchSeconds * 60));
      own->Close();
    }
    // Leaves room for the reward that follows the close, and for the grace to run out where none
    // comes.
    w.Frames(150);
    EXPECT_EQ(results.told, std::vector<bool>{c.result});
    EXPECT_EQ(own->showing(), LocalAdNetwork::Showing::None);
    w.Frames(60);
    EXPECT_TRUE(AdsController::IsRewardedVideoAvailable());  // the network loaded the next
  }
}

}  // namespace
}  // namespace ub
