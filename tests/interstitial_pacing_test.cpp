// The interstitial pacing on the manual clock: the gates in order, the history veto, the
// draw that grows with time, and a show counted only when the network says it opened.
#include <gtest/gtest.h>

#include "tests/ads_world.h"

namespace ub {
namespace {

using test::AdsWorld;
using test::ScriptedAdsSdk;
using A = ShowAdsAction;

const std::string kControl = "Inter_Fail fail_type=Onl_Control user_type=User_New";
const std::string kShow = "Inter_Show user_type=User_New";

// Asks once; the network opens what it was asked to show, a frame later.
void Ask(AdsWorld& w, ScriptedAdsSdk& sdk) {
  const int before = sdk.interShows;
  AdsController::ShowInterstitialAds();
  if (sdk.interShows > before) sdk.OnInterstitialAdOpened.Raise();
  w.Frames(1);
}

TEST(InterstitialPacingTest, TheGatesDecideInOrder) {
  struct Case {
    const char* name;
    float probability;  // < 0: no ads data
    bool interAllowed;
    double clock;  // seconds of play before the requests
    std::vector<A> history;
    int requests;
    std::vector<std::string> events;
  };
  const std::string kRdOut = "Inter_Fail fail_type=Onl_Rd_Out user_type=User_New";
  const std::vector<Case> cases = {
      {"no ads data", -1, true, 2000, {}, 1, {"Inter_Fail fail_type=Onl_Network_Off user_type=User_New"}},
      {"version off", 1, false, 2000, {}, 1, {"Inter_Fail fail_type=Onl_VersionNotAllow user_type=User_New"}},
      {"the first two of a run are held back", 0.36f, true, 2000, {}, 3, {kControl, kControl, kShow}},
      {"straight after a video", 0.36f, true, 2000, {A::InterNotShow, A::RewardedVideo}, 1, {kControl}},
      {"not three in a row", 0.36f, true, 2000, {A::InterShow, A::InterShow}, 1, {kControl}},
      {"one show then another", 0.36f, true, 2000, {A::InterNotShow, A::InterShow}, 1, {kShow}},
      {"at 0.5 the history is not asked", 0.5f, true, 2000, {}, 1, {kShow}},
      {"probability 1 always shows", 1, true, 0, {}, 1, {kShow}},
      {"probability 0 never shows", 0, true, 0, {A::InterNotShow, A::InterNotShow}, 1, {kRdOut}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAdsSdk sdk;
    AdsWorld w(sdk, c.probability, c.interAllowed);
    w.Seconds(c.clock);
    w.inter().listTurnShownAds = c.history;
    for (int i = 0; i < c.requests; ++i) Ask(w, sdk);
    EXPECT_EQ(w.InterEvents(), c.events);
    EXPECT_EQ(w.inter().listTurnShownAds.size(), c.history.size() + size_t(c.requests));
  }
}

TEST(InterstitialPacingTest, TheChanceGrowsWithTimeSinceTheLastShow) {
  ScriptedAdsSdk sdk;
  AdsWorld w(sdk);
  EXPECT_FLOAT_EQ(w.inter().InterNeedShowAfterSleepRate(), 1);
  w.Seconds(900);
  EXPECT_NEAR(w.inter().InterNeedShowAfterSleepRate(), 2, 0.01);
  // A sleep threshold below a second counts as one second.
  AdsDataLoader::Instance()->adsMasterData.android.probability.inter_sleep_threshold = 0.25f;
  EXPECT_NEAR(w.inter().InterNeedShowAfterSleepRate(), 900, 1);
  // A day of play: after 24 hours a request past the history shows.
  AdsDataLoader::Instance()->adsMasterData.android.probability.inter_sleep_threshold = 450;
  w.Seconds(24 * 3600);
  w.inter().listTurnShownAds = {A::InterNotShow, A::InterNotShow};
  Ask(w, sdk);
  EXPECT_EQ(w.InterEvents(), std::vector<std::string>{kShow});
  EXPECT_NEAR(w.inter().lastTimeShowInter, w.engine.time().time, 0.1);
  EXPECT_FLOAT_EQ(w.inter().InterNeedShowAfterSleepRate(), 1);
}

TEST(InterstitialPacingTest, TheDurationGatePassesAtItsThreshold) {
  ScriptedAdsSdk sdk;
  AdsWorld w(sdk, 1);
  w.Seconds(29 - w.engine.time().time);
  AdsController::ShowInterstitialAdsCheckTime();
  EXPECT_EQ(w.InterEvents(), std::vector<std::string>{kControl});
  w.Seconds(30 - w.engine.time().time);
  AdsController::ShowInterstitialAdsCheckTime();
  EXPECT_EQ(sdk.interShows, 1);
}

// A show is counted on the network's notice that it opened; a failure is a failure.
TEST(InterstitialPacingTest, AShowThatFailsIsNotCountedAsShown) {
  ScriptedAdsSdk sdk;
  AdsWorld w(sdk, 1);
  w.Seconds(100);
  AdsController::ShowInterstitialAds();
  EXPECT_EQ(sdk.interShows, 1);
  EXPECT_TRUE(w.InterEvents().empty());  // nothing counted before the network answers
  sdk.OnInterstitialAdShowFailed.Raise({520, "could not start"});
  EXPECT_EQ(w.InterEvents(),
            std::vector<std::string>{"Inter_Fail fail_type=Onl_AdsNotAvailable user_type=User_New"});
  EXPECT_EQ(w.inter().lastTimeShowInter, 0);
  EXPECT_EQ(w.inter().listTurnShownAds, std::vector<A>{A::InterNotShow});
  // A notice nobody asked for counts nothing.
  sdk.OnInterstitialAdOpened.Raise();
  EXPECT_EQ(w.inter().listTurnShownAds.size(), 1u);
}

TEST(InterstitialPacingTest, NoneShowsOverAnotherAd) {
  ScriptedAdsSdk sdk;
  AdsWorld w(sdk, 1);
  sdk.fullScreen = true;
  AdsController::ShowInterstitialAds();
  sdk.fullScreen = false;
  AdsController::ShowInterstitialAds();  // the first still waits for its notice
  AdsController::ShowInterstitialAds();
  EXPECT_EQ(sdk.interShows, 1);
  EXPECT_EQ(w.InterEvents(), (std::vector<std::string>{kControl, kControl}));
}

TEST(InterstitialPacingTest, ARequestDuringASceneChangeWaitsForTheNewScene) {
  ScriptedAdsSdk sdk;
  AdsWorld w(sdk, 1);
  w.engine.RegisterScene("Next", [](Scene&) {});
  w.engine.LoadSceneAsync("Next", LoadSceneMode::Single, nullptr);
  AdsController::ShowInterstitialAds();
  EXPECT_EQ(sdk.interShows, 0);
  w.Frames(2);
  EXPECT_EQ(sdk.interShows, 1);
  EXPECT_EQ(w.engine.activeScene()->name(), "Next");
}

TEST(TimeLogerTest, KeepsTheLastThirtyPoints) {
  TimeLoger log;
  for (int i = 1; i <= 31; ++i) log.AddTime(i * 10);
  EXPECT_EQ(log.timeLines.size(), 30u);
  EXPECT_EQ(log.LastTime(30), 20);
  EXPECT_EQ(log.LastTime(31), 0);
  EXPECT_EQ(log.LastTime(1), 310);
  EXPECT_TRUE(log.IsAllowTimePoint(310 + 61, 1, 1));
  EXPECT_FALSE(log.IsAllowTimePoint(310 + 60, 1, 1));
  EXPECT_FALSE(log.IsAllowTimePoint(100000, 0, 1));
}

}  // namespace
}  // namespace ub
