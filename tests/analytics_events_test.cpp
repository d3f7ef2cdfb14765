// The analytics catalogue as it is sent (names and parameters are what dashboards count),
// the player's class from the stored play days on a set local clock, and when a return
// from the background counts as a new opening.
#include <gtest/gtest.h>

#include <functional>

#include "analytics/analytics_utils.h"
#include "menu/game_load_manager.h"
#include "tests/recording_analytics.h"
#include "tests/world.h"

namespace ub {
namespace {

// The sign-in state and the reload of the ads data are replaced by a flag and a counter, so the
// rules for openings can be tested without the online objects.
class AnalyticsTest : public testing::Test {
 protected:
  AnalyticsTest() {
    GameObject& object = world.Object("AnalyticsUtils");
    utils = &object.AddComponent<AnalyticsUtils>();
    utils->service = &service;
    utils->isSignedIn = [this] { return signedIn; };
    utils->reloadAdsData = [this] { ++reloads; };
  }
  // Sets the local wall clock, at noon unless told otherwise. Pauses are measured on another
  // clock, which Advance moves, so a test that needs both to pass has to move both.
  void SetDay(int y, int m, int d, int hour = 12) { world.device.SetLocalNow({y, m, d, hour, 0, 0}); }
  // A pause of this many minutes in the background, then the return.
  void AwayFor(double minutes) {
    // The pause has to be noted before the clock moves, because LogOpen measures the time away
    // from it.
    AnalyticsUtils::LogPause();
    world.device.Advance(minutes * 60);
    AnalyticsUtils::LogOpen();
  }

  test::World world;
  test::RecordingAnalytics service;
  AnalyticsUtils* utils = nullptr;
  bool signedIn = false;
  int reloads = 0;
};

TEST_F(AnalyticsTest, EveryCatalogueEventIsSentWithItsExactNameAndParameters) {
  struct Case {
    std::function<void()> send;
    std::string sent;
  };
  // No opening has been logged, so the player's class is still the initial User_New. Levels are
  // padded to two digits (3 gives 03) and test versions to three (7 gives v_007, while 1234 stays
  // whole). TimeThreshold is sent as Control, and a value outside the catalogue as Unknow. The odd
  // spellings are part of the names and must stay.
  const Case cases[] = {
      {[] { AnalyticsUtils::LogEvent(Event::Play); }, "Play_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::HighScore); }, "HighScore_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::Share); }, "Share_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::Rate); }, "Rate_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::ShowBannerOk); }, "ShowBannerOK_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::ShowInterOk); }, "ShowInterOK_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::ShowBannerFail); }, "ShowBannerFail_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::ShowInterFail); }, "ShowInterFail_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::UseHint); }, "UseHint_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::ShowRewardedVideoX2); }, "ShowRewardedVideoX2_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event::ShowRewardedVideoNormal); }, "ShowRewardVideoNormal_User_New"},
      {[] { AnalyticsUtils::LogEvent(Event(11)); }, "Unknow_User_New"},
      {[] { AnalyticsUtils::LogLevel(3, 12); }, "Play_03 shape=12"},
      {[] { AnalyticsUtils::LogLevel(12, 5); }, "Play_12 shape=5"},
      {[] { AnalyticsUtils::LogRewardedVideo(RewardedVideoType::UnlockPack); }, "Rewarded_Video type=UnlockPack"},
      {[] { AnalyticsUtils::LogRewardedVideo(RewardedVideoType::X2_Coin); }, "Rewarded_Video type=X2_Coin"},
      {[] { AnalyticsUtils::LogRewardedVideo(RewardedVideoType::Random_Coin); }, "Rewarded_Video type=Random_Coin"},
      {[] { AnalyticsUtils::LogRewardedVideo(RewardedVideoType::Normal_Coin); }, "Rewarded_Video type=Normal_Coin"},
      {[] { AnalyticsUtils::LogInterShow(); }, "Inter_Show user_type=User_New"},
      {[] { AnalyticsUtils::LogInterFail(EventInterFail::TimeThreshold); },
       "Inter_Fail fail_type=Onl_Control user_type=User_New"},
      {[] { AnalyticsUtils::LogInterFail(EventInterFail::Unknow); },
       "Inter_Fail fail_type=Onl_Unknow user_type=User_New"},
      {[] { AnalyticsUtils::LogInterFail(EventInterFail::AdsNotAvailable); },
       "Inter_Fail fail_type=Onl_AdsNotAvailable user_type=User_New"},
      {[] { AnalyticsUtils::LogInterFail(EventInterFail::Rd_Out); },
       "Inter_Fail fail_type=Onl_Rd_Out user_type=User_New"},
      {[] { AnalyticsUtils::LogInterFail(EventInterFail::Network_Off); },
       "Inter_Fail fail_type=Onl_Network_Off user_type=User_New"},
      {[] { AnalyticsUtils::LogInterFail(EventInterFail::VersionNotAllow); },
       "Inter_Fail fail_type=Onl_VersionNotAllow user_type=User_New"},
      {[] { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Nimbo_loaded); }, "Service_load load_result=Onl_Nimbo_loaded"},
      {[] { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Nimbo_error); }, "Service_load load_result=Onl_Nimbo_error"},
      {[] { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Nimbo_error_data); },
       "Service_load load_result=Onl_Nimbo_error_data"},
      {[] { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_loaded); }, "Service_load load_result=Onl_Zephra_loaded"},
      {[] { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_asyn_error); },
       "Service_load load_result=Onl_Zephra_asyn_error"},
      {[] { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_error); }, "Service_load load_result=Onl_Zephra_error"},
      {[] { AnalyticsUtils::LogABTestVersion(7); }, "AB_Test Version=v_007"},
      {[] { AnalyticsUtils::LogABTestVersion(1234); }, "AB_Test Version=v_1234"},
  };
  for (const Case& c : cases) {
    // Emptied before each case, so a call that sends nothing or sends twice fails the count. The
    // count is asserted first because the next line reads element 0.
    service.events.clear();
    c.send();
    ASSERT_EQ(service.events.size(), 1u) << c.sent;
    EXPECT_EQ(service.events[0], c.sent);
  }

  // Screens are recorded apart from events, as a pair of texts that both carry the player's class.
  AnalyticsUtils::LogScreen(Screen::Menu);
  AnalyticsUtils::LogScreen(Screen::MainGame);
  EXPECT_EQ(service.screens, (std::vector<std::string>{"MenuUser_New/MenuUser_New", "MainGameUser_New/MainGameUser_New"}));
}

TEST_F(AnalyticsTest, OfflineReportsCarryOffAndReturningPlayersTheirType) {
  // Both days lie before the world's own date, 1 January 2026, and must be stored before LogOpen,
  // which works out the player's class from them.
  world.store.SetInt(AnalyticsUtils::LAST_DAY_PLAY_KEY, 20251231);
  world.store.SetInt(AnalyticsUtils::FIRST_DAY_PLAY_KEY, 20251230);
  AnalyticsUtils::LogOpen();
  // From here on the prefix of the failure and load results is Off instead of Onl. An ordinary
  // event such as Play has no such prefix.
  world.device.SetInternetReachable(false);
  service.events.clear();
  AnalyticsUtils::LogInterFail(EventInterFail::Control);
  AnalyticsUtils::LogEvent(Event::Play);
  AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_error);
  EXPECT_EQ(service.events, (std::vector<std::string>{"Inter_Fail fail_type=Off_Control user_type=User_Comeback",
                                                      "Play_User_Comeback", "Service_load load_result=Off_Zephra_error"}));
}

TEST_F(AnalyticsTest, AFailingServiceNeverReachesTheCaller) {
  // The service now throws on what it is asked to send. The calls below cover the different kinds
  // of report, since an exception from any of them would reach game code.
  service.throwing = true;
  EXPECT_NO_THROW({
    AnalyticsUtils::LogScreen(Screen::MainGame);
    AnalyticsUtils::LogEvent(Event::Play);
    AnalyticsUtils::LogLevel(1, 2);
    AnalyticsUtils::LogRewardedVideo(RewardedVideoType::X2_Coin);
    AnalyticsUtils::LogInterShow();
    AnalyticsUtils::LogInterFail(EventInterFail::Rd_Out);
    AnalyticsUtils::LogServiceLoad(EventServiceLoad::Nimbo_loaded);
    AnalyticsUtils::LogABTestVersion(1);
    AnalyticsUtils::LogOpen();
  });
  EXPECT_TRUE(world.log.Contains("Zephra Exception: service down"));
  // The opening still counted and was stored.
  EXPECT_EQ(world.store.GetInt(AnalyticsUtils::FIRST_DAY_PLAY_KEY), 20260101);
}

TEST_F(AnalyticsTest, WithoutAnInstanceEveryCallDoesNothing) {
  world.engine.Destroy(utils->gameObject());
  // Destruction is given a frame to take effect before Instance is read. The recorder outlives the
  // object, so a stray event would still be seen.
  world.Frames(1);
  ASSERT_EQ(AnalyticsUtils::Instance(), nullptr);
  AnalyticsUtils::LogEvent(Event::Play);
  AnalyticsUtils::LogOpen();
  EXPECT_TRUE(service.events.empty());
}

// Each opening on its own run (a fresh instance), on the stored days of the ones before.
TEST(AnalyticsOpeningTest, ThePlayerIsNewOnTheFirstDayAndReturningAfter) {
  // Holds what one run leaves behind for the next. The cases therefore depend on their order:
  // moving or removing one changes the stored days that the later ones start from.
  MemoryStore carried;
  struct Case {
    const char* what;
    LocalDateTime today;
    const char* event;
    UserType type;
    int lastDayAfter;
  };
  // Days are stored as year, month and day in one number, so 10 March 2026 is 20260310. When the
  // clock goes back the last day stays at 20260318 and the opening counts as a repeat, while the
  // class follows today against the first day: 12 March is a comeback, 10 March is new again.
  const Case cases[] = {
      {"first ever opening", {2026, 3, 10, 9, 0, 0}, "OpenGame_NewUser", UserType::User_New, 20260310},
      {"again on the first day", {2026, 3, 10, 23, 0, 0}, "OpenGame_NewUser_Onday", UserType::User_New, 20260310},
      {"the second day", {2026, 3, 11, 8, 0, 0}, "OpenGame_ComebackUser", UserType::User_Comeback, 20260311},
      {"again on the second day", {2026, 3, 11, 20, 0, 0}, "OpenGame_ComebackUser_Onday", UserType::User_Comeback,
       20260311},
      {"a week later", {2026, 3, 18, 12, 0, 0}, "OpenGame_ComebackUser", UserType::User_Comeback, 20260318},
      {"the clock set back to before the last day", {2026, 3, 12, 12, 0, 0}, "OpenGame_ComebackUser_Onday",
       UserType::User_Comeback, 20260318},
      {"the clock set back to the first day", {2026, 3, 10, 12, 0, 0}, "OpenGame_NewUser_Onday", UserType::User_New,
       20260318},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::World run;
    // The store and the clock are set before the component exists, so nothing can read an empty
    // store or the default date first.
    run.store = carried;
    run.device.SetLocalNow(c.today);
    test::RecordingAnalytics events;
    AnalyticsUtils& a = run.Object("AnalyticsUtils").AddComponent<AnalyticsUtils>();
    a.service = &events;
    AnalyticsUtils::LogOpen();
    EXPECT_EQ(events.events, (std::vector<std::string>{c.event, "login"}));
    EXPECT_EQ(AnalyticsUtils::userType(), c.type);
    EXPECT_EQ(run.store.GetInt(AnalyticsUtils::LAST_DAY_PLAY_KEY), c.lastDayAfter);
    // The first day is written once and then kept through all the later cases, including those
    // with the clock set back.
    EXPECT_EQ(run.store.GetInt(AnalyticsUtils::FIRST_DAY_PLAY_KEY), 20260310);
    carried = run.store;
  }
}

TEST(AnalyticsOpeningTest, AStoredFirstDayThatIsNoDateCountsAsTodayWithoutBeingStored) {
  // A negative number, one too short for a date, and one with the shape of a date but before 1970
  // are all refused in the same way.
  for (int garbage : {-5, 7, 19691231}) {
    SCOPED_TRACE(garbage);
    test::World run;
    run.store.SetInt(AnalyticsUtils::LAST_DAY_PLAY_KEY, 20251201);
    run.store.SetInt(AnalyticsUtils::FIRST_DAY_PLAY_KEY, garbage);
    test::RecordingAnalytics events;
    run.Object().AddComponent<AnalyticsUtils>().service = &events;
    AnalyticsUtils::LogOpen();
    // The first day is taken as today, which makes the player new in spite of a last day a month
    // earlier. The play count is 0 for the same reason.
    EXPECT_EQ(events.events.at(0), "OpenGame_NewUser_Onday");
    // The bad value stays in the store as it was, so the next run meets it again and falls back in
    // the same way.
    EXPECT_EQ(run.store.GetInt(AnalyticsUtils::FIRST_DAY_PLAY_KEY), garbage);
    EXPECT_EQ(AnalyticsUtils::DayPlayCount(), 0);
  }
}

TEST_F(AnalyticsTest, AReturnCountsAfterThirtyMinutesAndReloadsTheAdsDataOnlyWhenSignedIn) {
  signedIn = true;
  SetDay(2026, 1, 1);
  // Signed in from the beginning, so the missing reload is due to this being the start and not to
  // the sign-in state.
  AnalyticsUtils::LogOpen();  // the start: counted, never a reload
  EXPECT_EQ(service.events, (std::vector<std::string>{"OpenGame_NewUser", "login"}));
  EXPECT_EQ(reloads, 0);

  service.events.clear();
  // One minute under the limit; the 31 minutes further down are one minute over it.
  AwayFor(29);
  EXPECT_TRUE(service.events.empty());
  EXPECT_EQ(reloads, 0);

  AwayFor(31);
  EXPECT_EQ(service.events, (std::vector<std::string>{"OpenGame_NewUser_Onday", "login"}));
  EXPECT_EQ(reloads, 1);

  // Away just as long as before but signed out, so the reload count must stay at 1.
  signedIn = false;
  AwayFor(31);
  EXPECT_EQ(reloads, 1);

  // Eight days away: a new day's opening, but too long ago for a reload.
  signedIn = true;
  service.events.clear();
  AnalyticsUtils::LogPause();
  // Both clocks move by eight days, from 1 to 9 January: the first gives the length of the pause,
  // the second the new calendar day.
  world.device.Advance(8 * 24 * 3600.0);
  SetDay(2026, 1, 9);
  AnalyticsUtils::LogOpen();
  EXPECT_EQ(service.events, (std::vector<std::string>{"OpenGame_ComebackUser", "login"}));
  EXPECT_EQ(reloads, 1);
}

// The pause is measured on the monotonic clock: a move of the wall clock (a change of
// zone, daylight-saving time) during a short pause is no new opening.
TEST_F(AnalyticsTest, AShortPauseAcrossAZoneChangeIsNoNewOpening) {
  // The wall clock goes from 1:00 to 3:00 while ten minutes really pass. Measured on the wall
  // clock the pause would be two hours, well over the limit of thirty minutes.
  SetDay(2026, 3, 29, 1);
  AnalyticsUtils::LogOpen();
  service.events.clear();
  AnalyticsUtils::LogPause();
  world.device.Advance(10 * 60);
  SetDay(2026, 3, 29, 3);  // the local clock jumped two hours
  AnalyticsUtils::LogOpen();
  EXPECT_TRUE(service.events.empty());
}

// The scene loader reports the start and every return from the background; a short trip
// away is no new opening, a long one is.
TEST_F(AnalyticsTest, TheAppsStartAndBackgroundTripsDriveTheOpenings) {
  // From here on the test does not call LogOpen or LogPause itself; the component has to do it
  // when it starts and when the device pauses and resumes.
  world.Object("GameLoadManager").AddComponent<GameLoadManager>();
  world.Frames(1);
  EXPECT_EQ(service.events, (std::vector<std::string>{"OpenGame_NewUser", "login"}));
  auto away = [&](double seconds) {
    // A frame follows both the pause and the resume, so that the engine can pass each on before
    // the next change. Without the first, the pause would not be noted before the clock moves.
    world.device.Pause();
    world.Frames(1);
    world.device.Advance(seconds);
    world.device.Resume();
    world.Frames(1);
  };
  away(60);
  // The list is not cleared in between, so the counts add up: an opening is two entries, which
  // gives 2 after the start and 4 after the long trip. Entry 2 is the first of the second opening.
  EXPECT_EQ(service.events.size(), 2u) << "a minute away is the same opening";
  away(31 * 60);
  ASSERT_EQ(service.events.size(), 4u);
  EXPECT_EQ(service.events[2], "OpenGame_NewUser_Onday");
}

TEST_F(AnalyticsTest, PlayHistoryLivesInTheStore) {
  SetDay(2026, 1, 1);
  AnalyticsUtils::LogOpen();
  EXPECT_EQ(AnalyticsUtils::DayPlayCount(), 0);
  SetDay(2026, 1, 4);
  // Counts the days since the first one, so 1 to 4 January gives 3, not 4.
  EXPECT_EQ(AnalyticsUtils::DayPlayCount(), 3);
  EXPECT_EQ(AnalyticsUtils::ToDayCount(), DayCount::Day_3);
  // 31 days after the first play the class is Day_5, so that class also takes in counts well above
  // five.
  SetDay(2026, 2, 1);
  EXPECT_EQ(AnalyticsUtils::ToDayCount(), DayCount::Day_5);

  EXPECT_TRUE(AnalyticsUtils::isAllowRate());
  // Noting a rating is what makes the popup count as shown from then on.
  AnalyticsUtils::NoteRated();
  EXPECT_TRUE(AnalyticsUtils::IsShownRatePopup());
  AnalyticsUtils::UpdateNGamePlay();
  AnalyticsUtils::UpdateNGamePlay();
  EXPECT_EQ(AnalyticsUtils::nGamePlay(), 2);
  // The time of day is kept only between 7:00 and 21:59.
  world.device.SetLocalNow({2026, 1, 1, 6, 30, 0});
  AnalyticsUtils::CheckFirstSecondPlay();
  // 6:30 is too early to be kept, so the store still holds noon from the calls above, the hour
  // SetDay uses by default.
  EXPECT_EQ(world.store.GetInt(AnalyticsUtils::FIRST_SECOND_PLAY_KEY, -1), 12 * 3600);
  // The last second inside the range, kept as seconds since midnight: 75600 + 3540 + 59 = 79199.
  world.device.SetLocalNow({2026, 1, 1, 21, 59, 59});
  AnalyticsUtils::CheckFirstSecondPlay();
  EXPECT_EQ(AnalyticsUtils::GetFirstSecondPlay(), 21 * 3600 + 59 * 60 + 59);
}

}  // namespace
}  // namespace ub
