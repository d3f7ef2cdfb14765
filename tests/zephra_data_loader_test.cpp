// The remote-config cycle on the manual clock: at start and every six minutes of real
// time, never two at once, a lost answer not stopping later cycles, and each outcome
// reported and handed to the ads settings.
#include <gtest/gtest.h>

#include <deque>

#include "ads/ads_data_loader.h"
#include "analytics/analytics_utils.h"
#include "analytics/zephra_data_loader.h"
#include "tests/recording_analytics.h"
#include "tests/world.h"

namespace ub {
namespace {

// A remote-config service the test answers.
class ScriptedRemoteConfig : public RemoteConfigService {
 public:
  // Requests wait here unanswered until the test takes them, so the size of a queue is the number
  // of requests still open.
  std::deque<std::function<void(DependencyStatus)>> checks;
  std::deque<std::function<void(FetchTaskState)>> fetches;
  std::map<std::string, std::string> values, defaults;
  FetchInfo info;
  int activations = 0;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { checks.push_back(std::move(done)); }
  void SetDefaults(const std::map<std::string, std::string>& d) override { defaults = d; }
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskState)> done) override {
    EXPECT_EQ(cacheExpirationSeconds, 0);
    fetches.push_back(std::move(done));
  }
  // Counts the calls and reports success each time.
  bool ActivateFetched() override { return ++activations > 0; }
  FetchInfo Info() const override { return info; }
  std::string GetString(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }

  void Available() { Take(checks)(DependencyStatus::Available); }
  // The status is stored before the callback runs, so a loader that asks for Info from inside it
  // sees the new outcome.
  void Answer(LastFetchStatus status, FetchTaskState state = FetchTaskState::Completed) {
    info.status = status;
    Take(fetches)(state);
  }
  // The callback leaves the queue before it is called, so one that issues a new request cannot
  // disturb the entry being answered. The queue must not be empty; tests assert its size first
  // where that is in question.
  template <class Q>
  static typename Q::value_type Take(Q& queue) {
    auto f = std::move(queue.front());
    queue.pop_front();
    return f;
  }
};

const char* kVersions = R"({"android":{"versionEnable":[{"versionCode":1,"enableBanner":true}]}})";
// The 0.8 differs from the 0.36 in force without remote data, so a test can tell whether this
// document was applied.
const char* kProbability = R"({"android":{"probability":{"inter_probability":0.8}}})";

class ZephraTest : public testing::Test {
 protected:
  ZephraTest() {
    // The service and the hand-over function are assigned while the build is open, so they are in
    // place before the first frame starts a cycle.
    world.engine.BeginBuild();
    world.Object("AnalyticsUtils").AddComponent<AnalyticsUtils>().service = &analytics;
    loader = &world.Object("AdsDataLoader").AddComponent<AdsDataLoader>();
    zephra = &world.Object("ZephraDataLoader").AddComponent<ZephraDataLoader>();
    zephra->service = &remote;
    zephra->applyAdsData = &AdsDataLoader::SetupFromRemoteDocuments;
    world.engine.EndBuild();
    remote.values = {{"Ads_master_data_v2", kVersions}, {"Ads_probability_data_v2", kProbability}, {"app_name", "Unbroken"}};
  }
  // Game time advances 60 frames a second; adding 0.5 rounds to the nearest frame, so 359 s is
  // 21540 frames.
  void Seconds(double s) { world.Frames(int(s * 60 + 0.5)); }
  int Count(const std::string& event) const { return int(std::count(analytics.events.begin(), analytics.events.end(), event)); }

  test::World world;
  test::RecordingAnalytics analytics;
  ScriptedRemoteConfig remote;
  AdsDataLoader* loader = nullptr;
  ZephraDataLoader* zephra = nullptr;
};

TEST_F(ZephraTest, ACycleAtStartSetsTheDefaultsFetchesAndHandsBothDocumentsOver) {
  world.Frames(1);
  // The first frame only asks for the dependency check. Defaults and the fetch wait for its
  // answer.
  ASSERT_EQ(remote.checks.size(), 1u);
  remote.Available();
  EXPECT_EQ(remote.defaults, (std::map<std::string, std::string>{{"Ads_master_data_v2", ""}, {"Ads_probability_data_v2", ""}}));
  EXPECT_TRUE(zephra->isZephraInitialized);
  ASSERT_EQ(remote.fetches.size(), 1u);
  remote.Answer(LastFetchStatus::Success);
  EXPECT_EQ(remote.activations, 1);
  // Despite its name the flag covers the whole cycle, from the check until the fetch has been
  // answered.
  EXPECT_FALSE(zephra->onCheckingDependencies);
  EXPECT_EQ(Count("Service_load load_result=Onl_Zephra_loaded"), 1);
  EXPECT_TRUE(loader->VersionAllowBanner());
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.8f);
  EXPECT_TRUE(world.log.Contains("RemoteConfig: appName = Unbroken"));
}

TEST_F(ZephraTest, CyclesRepeatEverySixMinutesOfRealTime) {
  world.Frames(1);
  remote.Available();
  remote.Answer(LastFetchStatus::Success);
  // The first cycle began in the first frame, so 359 s later the next is not yet due, and 2 s more
  // carries it past 360.
  Seconds(359);
  EXPECT_TRUE(remote.checks.empty());
  Seconds(2);
  EXPECT_EQ(remote.checks.size(), 1u);
  remote.Available();
  remote.Answer(LastFetchStatus::Success);
  Seconds(361);
  EXPECT_EQ(remote.checks.size(), 1u);
}

TEST_F(ZephraTest, ASlowFetchHoldsTheNextCycleUntilItHasEnded) {
  world.Frames(1);
  remote.Available();
  Seconds(400);  // the attempt at 360 s finds the cycle in flight
  EXPECT_TRUE(remote.checks.empty());
  remote.Answer(LastFetchStatus::Success);
  // The end of a slow fetch does not start the held cycle at once. At 700 s nothing has happened;
  // the next attempt comes at 720 s, inside the 30 s that follow.
  Seconds(300);
  EXPECT_TRUE(remote.checks.empty());
  Seconds(30);  // 360 s after the held attempt
  EXPECT_EQ(remote.checks.size(), 1u);
}

TEST_F(ZephraTest, AnAnswerThatNeverComesDoesNotStopLaterCycles) {
  world.Frames(1);
  remote.Available();
  ASSERT_EQ(remote.fetches.size(), 1u);
  // Taken but not called, so the cycle stays open without an answer.
  auto lost = ScriptedRemoteConfig::Take(remote.fetches);
  Seconds(365);
  EXPECT_TRUE(remote.checks.empty());
  // The attempt at 360 s was held back. The one at 720 s gives the old cycle up, logs the error
  // and starts a new check.
  Seconds(365);
  ASSERT_EQ(remote.checks.size(), 1u);
  EXPECT_TRUE(world.log.ContainsError("RemoteConfig: the last cycle had no answer"));
  remote.Available();
  lost(FetchTaskState::Completed);  // the given-up answer is dropped
  // The late answer belongs to the abandoned cycle and must neither close the new one nor count as
  // a load. Only the next answer does both.
  EXPECT_TRUE(zephra->onCheckingDependencies);
  remote.Answer(LastFetchStatus::Success);
  EXPECT_FALSE(zephra->onCheckingDependencies);
  EXPECT_EQ(Count("Service_load load_result=Onl_Zephra_loaded"), 1);
}

TEST(ZephraFailureTest, FailuresAreReportedAndTheNextCycleStillRuns) {
  struct Case {
    const char* what;
    std::function<void(ScriptedRemoteConfig&)> arrange;
    LastFetchStatus status;
    const char* line;
    int errors;
  };
  // The errors column is the number of error events expected. A fetch that is still pending is
  // logged but does not count as an error.
  const Case cases[] = {
      {"failed", [](ScriptedRemoteConfig&) {}, LastFetchStatus::Failure, "Fetch failed for unknown reason", 1},
      {"throttled",
       [](ScriptedRemoteConfig& r) {
         r.info.failureReason = FetchFailureReason::Throttled;
         // Milliseconds since the Unix epoch, which the log line must show as a UTC time in whole
         // seconds.
         r.info.throttledEndTimeMs = 1767225600000;
       },
       LastFetchStatus::Failure, "Fetch throttled until 2026-01-01 00:00:00 UTC", 1},
      {"pending", [](ScriptedRemoteConfig&) {}, LastFetchStatus::Pending, "Latest Fetch call still pending.", 0},
      {"one key missing", [](ScriptedRemoteConfig& r) { r.values.erase("Ads_probability_data_v2"); },
       LastFetchStatus::Success, "RemoteConfig: appName", 1},
      {"a document that does not read", [](ScriptedRemoteConfig& r) { r.values["Ads_master_data_v2"] = "{oops"; },
       LastFetchStatus::Success, "AdsDataLoader: remote ads documents refused", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::World w;
    test::RecordingAnalytics events;
    ScriptedRemoteConfig r;
    r.values = {{"Ads_master_data_v2", kVersions}, {"Ads_probability_data_v2", kProbability}};
    w.engine.BeginBuild();
    w.Object().AddComponent<AnalyticsUtils>().service = &events;
    AdsDataLoader& ads = w.Object().AddComponent<AdsDataLoader>();
    ZephraDataLoader& z = w.Object().AddComponent<ZephraDataLoader>();
    z.service = &r;
    z.applyAdsData = &AdsDataLoader::SetupFromRemoteDocuments;
    w.engine.EndBuild();
    // Runs after the default answers are set but before the first frame, so it can change or
    // remove them for this case.
    c.arrange(r);
    w.Frames(1);
    r.Available();
    r.Answer(c.status);
    EXPECT_TRUE(w.log.Contains(c.line));
    EXPECT_EQ(int(std::count(events.events.begin(), events.events.end(), "Service_load load_result=Onl_Zephra_error")),
              c.errors);
    // The two documents are applied together or not at all. With one missing or unreadable, the
    // good one is left out too and the rate stays at 0.36.
    EXPECT_FALSE(ads.IsLoaded);
    EXPECT_FLOAT_EQ(ads.adsRate().inter_probability, 0.36f);
    EXPECT_FALSE(z.onCheckingDependencies);
    // 361 s of frames reach the next attempt, and the new check shows that a failure does not stop
    // the schedule.
    w.Frames(361 * 60);
    EXPECT_EQ(r.checks.size(), 1u);
  }
}

TEST_F(ZephraTest, UnavailablePrerequisitesEndTheCyclesForTheRun) {
  world.Frames(1);
  ScriptedRemoteConfig::Take(remote.checks)(DependencyStatus::UnavailableMissing);
  EXPECT_EQ(Count("Service_load load_result=Onl_Zephra_asyn_error"), 1);
  EXPECT_TRUE(world.log.Contains("RemoteConfig: Could not resolve all Zephra dependencies: UnavailableMissing"));
  // Five periods of 360 s fit into this time, yet no check is made. Unlike a failed fetch, an
  // unavailable dependency ends the schedule.
  Seconds(2000);
  EXPECT_TRUE(remote.checks.empty());
}

}  // namespace
}  // namespace ub
