// The ads settings: the version gate with the backend and remote config answering in
// either order or failing, documents that must not change the settings, the retries on
// the manual clock, and the behaviour record's sends.
#include <gtest/gtest.h>

#include <deque>

#include "ads/ads_data_loader.h"
#include "ads/ads_master_data.h"
#include "analytics/analytics_utils.h"
#include "online/backend_client.h"
#include "online/nimbo_login.h"
#include "scenes/online_objects.h"
#include "tests/recording_analytics.h"
#include "tests/scripted_backend.h"
#include "tests/world.h"

namespace ub {
namespace {

// A backend whose title data, user data and user data writes the test answers.
class AdsBackend : public test::ScriptedBackend {
 public:
  using ScriptedBackend::ScriptedBackend;
  // Requests wait here with their callbacks until a test answers them, so a test decides the order
  // of the answers and can count what is still open.
  std::deque<std::pair<ResultCallback<TitleDataResult>, ErrorCallback>> titleCalls;
  std::deque<std::pair<ResultCallback<UserDataResult>, ErrorCallback>> userCalls;
  std::deque<std::pair<UserDataUpdateRequest, ErrorCallback>> writes;

  void GetTitleData(const std::string&, const TitleDataRequest& request, ResultCallback<TitleDataResult> ok,
                    ErrorCallback fail) override {
    EXPECT_EQ(request.Keys, std::vector<std::string>{"Ads_master_data_v2"});
    titleCalls.emplace_back(std::move(ok), std::move(fail));
  }
  void GetUserData(const std::string&, const UserDataRequest&, ResultCallback<UserDataResult> ok,
                   ErrorCallback fail) override {
    userCalls.emplace_back(std::move(ok), std::move(fail));
  }
  // The success callback is dropped, so a write can be failed or left open by a test but not
  // confirmed.
  void UpdateUserData(const std::string&, const UserDataUpdateRequest& request, ResultCallback<UserDataUpdateResult>,
                      ErrorCallback fail) override {
    writes.emplace_back(request, std::move(fail));
  }
  // No document gives an answer without the key, while an empty string gives an entry with an
  // empty value. The call is taken off the queue before its callback runs, so a request made from
  // inside the callback is queued as a new one.
  void AnswerTitle(std::optional<std::string> document) {
    auto call = std::move(titleCalls.front());
    titleCalls.pop_front();
    TitleDataResult result;
    if (document) result.Data["Ads_master_data_v2"] = *document;
    call.first(result);
  }
  void FailTitle() {
    auto call = std::move(titleCalls.front());
    titleCalls.pop_front();
    call.second({BackendErrorCode::ConnectionError, "no network"});
  }
};

// Both platforms get the same data, so the result does not depend on which of them the loader
// reads. The one entry is for version code 1, and the thresholds keep their defaults.
std::string Document(bool banner, bool inter, bool reward, float probability) {
  AdsMasterData data;
  data.android.versionEnable = {{1, banner, inter, reward}};
  data.android.probability.inter_probability = probability;
  data.iOS = data.android;
  return ToJson(data).dump();
}

class AdsDataLoaderTest : public testing::Test {
 protected:
  AdsDataLoaderTest() {
    // The analytics object comes before the online objects, so there is a recorder for whatever
    // they report.
    world.Object("AnalyticsUtils").AddComponent<AnalyticsUtils>().service = &analytics;
    backend.answerNextFrame = LoginResult{"ticket", "player", false, std::nullopt};
    CreateOnlineObjects(world.engine, client);
    loader = AdsDataLoader::Instance();
  }
  // Leaves exactly one title data request open for the test to answer or fail. A failed ASSERT
  // here ends this helper but not the test that called it.
  void SignIn() {
    world.Frames(3);
    ASSERT_TRUE(NimboLogin::Instance()->isLoggedIn());
    ASSERT_EQ(backend.titleCalls.size(), 1u);
  }
  // Compares the whole recorded text, name and parameters together, so a partial match does not
  // count.
  bool Sent(const std::string& event) const {
    return std::find(analytics.events.begin(), analytics.events.end(), event) != analytics.events.end();
  }
  void Switches(bool banner, bool inter, bool reward) {
    EXPECT_EQ(loader->VersionAllowBanner(), banner);
    EXPECT_EQ(loader->VersionAllowInter(), inter);
    EXPECT_EQ(loader->VersionAllowReward(), reward);
  }

  test::World world;
  test::RecordingAnalytics analytics;
  AdsBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  AdsDataLoader* loader = nullptr;
};

TEST_F(AdsDataLoaderTest, NothingIsAskedBeforeTheSignInAndEverySwitchIsOffUntilASourceAnswers) {
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(backend.titleCalls.empty());
  Switches(false, false, false);
  // These are the built-in values that must hold while no source has answered; the failure tests
  // below expect the same 0.36.
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.36f);
  EXPECT_FLOAT_EQ(loader->Inter_GameDurationThreshold(), 30);
  EXPECT_FLOAT_EQ(loader->Inter_SleepThreshold(), 450);
  SignIn();
  EXPECT_EQ(backend.userCalls.size(), 1u);
}

TEST_F(AdsDataLoaderTest, TheBackendFirstSetsEverythingAndRemoteConfigThenOnlyThePacing) {
  SignIn();
  backend.AnswerTitle(Document(true, true, false, 0.5f));
  EXPECT_TRUE(loader->IsLoaded);
  EXPECT_TRUE(Sent("Service_load load_result=Onl_Nimbo_loaded"));
  Switches(true, true, false);
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.5f);

  // The two documents play different parts: the first carries the switches and the second the
  // pacing. The backend has already set the switches, so the first is passed over, and the
  // probability becomes 0.9 from the second, not 0.1.
  EXPECT_TRUE(AdsDataLoader::SetupFromRemoteDocuments(Document(false, false, true, 0.1f), Document(false, false, false, 0.9f)));
  EXPECT_TRUE(world.log.Contains("AdsDataLoader: data loaded by nimbo, so dont need setup version data"));
  Switches(true, true, false);
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.9f);
}

TEST_F(AdsDataLoaderTest, RemoteConfigFirstSetsTheSwitchesAndTheBackendIsThenOnlyReported) {
  SignIn();
  // With no backend answer yet both documents count: the switches come from the first and the
  // probability is 0.3 from the second, not 0.2.
  EXPECT_TRUE(AdsDataLoader::SetupFromRemoteDocuments(Document(false, true, true, 0.2f), Document(true, true, true, 0.3f)));
  Switches(false, true, true);
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.3f);
  // The late answer differs in the switches and in the probability, so the checks below would show
  // if any of it were applied. It is still reported as loaded.
  backend.AnswerTitle(Document(true, false, false, 0.7f));
  EXPECT_TRUE(world.log.Contains("AdsDataLoader: Because loaded, so dont need update by Nimbo data"));
  EXPECT_TRUE(Sent("Service_load load_result=Onl_Nimbo_loaded"));
  Switches(false, true, true);
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.3f);
}

TEST_F(AdsDataLoaderTest, WithOneSourceFailingTheOtherDecides) {
  SignIn();
  backend.AnswerTitle("");  // an empty entry: reported, and the switches stay open to remote config
  EXPECT_TRUE(Sent("Service_load load_result=Onl_Nimbo_error_data"));
  EXPECT_FALSE(loader->IsLoaded);
  EXPECT_TRUE(AdsDataLoader::SetupFromRemoteDocuments(Document(true, false, true, 0.2f), Document(true, false, true, 0.2f)));
  Switches(true, false, true);
}

TEST_F(AdsDataLoaderTest, WithBothSourcesFailingTheConfiguredSettingsStay) {
  SignIn();
  backend.FailTitle();
  // An unreadable first document fails the whole call: the good second one is not applied either,
  // and the probability stays at 0.36 instead of becoming 0.2.
  EXPECT_FALSE(AdsDataLoader::SetupFromRemoteDocuments("not json", Document(true, true, true, 0.2f)));
  EXPECT_FALSE(loader->IsLoaded);
  Switches(false, false, false);
  EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.36f);
}

// A document that does not read must leave the settings and IsLoaded as they were, so a
// later good document (a reload, or remote config) still takes effect.
TEST_F(AdsDataLoaderTest, ADocumentThatDoesNotReadChangesNothingAndALaterOneStillCounts) {
  SignIn();
  // Well-formed JSON of about 3 MB: a list of a million empty entries. Nothing in it has a wrong
  // type, so it has to be refused for its size.
  const std::string million = "{\"android\":{\"versionEnable\":[" + [] {
    std::string s;
    for (int i = 0; i < 1000000; ++i) s += i ? ",{}" : "{}";
    return s;
  }() + "]}}";
  // One kind of mistake per entry: no JSON, a wrong root, an object in place of a list, a string
  // for a number, a number for a switch, values out of range, and a fault in the iOS part alone.
  const std::string bad[] = {
      "not json",
      "[1,2]",
      R"({"android":{"versionEnable":{"versionCode":1}}})",
      R"({"android":{"versionEnable":[{"versionCode":"1","enableBanner":true}]}})",
      R"({"android":{"versionEnable":[{"versionCode":1,"enableBanner":1}]}})",
      R"({"android":{"probability":{"inter_probability":-0.5}}})",
      R"({"android":{"probability":{"inter_probability":7}}})",
      R"({"android":{"probability":{"inter_sleep_threshold":-1}}})",
      R"({"android":{"probability":{"inter_game_duration_threshold":1e30}}})",
      R"({"iOS":{"probability":"high"}})",
      million,
  };
  // Without this the count of one in the loop would include the old request, and AnswerTitle would
  // answer that one first.
  backend.titleCalls.clear();  // the sign-in's request, never answered
  for (const std::string& text : bad) {
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_FALSE(ReadAdsMasterData(text).data);
    // Cleared on each pass, so the error found below belongs to this document and not to the one
    // before.
    world.log.Clear();
    loader->ReloadMasterData();
    ASSERT_EQ(backend.titleCalls.size(), 1u);
    backend.AnswerTitle(text);
    EXPECT_TRUE(world.log.ContainsError("AdsDataLoader: get data error: "));
    EXPECT_FALSE(loader->IsLoaded);
    Switches(false, false, false);
    EXPECT_FLOAT_EQ(loader->adsRate().inter_probability, 0.36f);
  }
  // After all the refusals a good document still takes effect, which shows that no failed read
  // left the loader marked as loaded.
  loader->ReloadMasterData();
  backend.AnswerTitle(Document(true, true, true, 0.4f));
  EXPECT_TRUE(loader->IsLoaded);
  Switches(true, true, true);
}

TEST(AdsMasterDataTest, MembersLeftOutKeepTheirDefaultsAndTheFirstEntryOfAVersionWins) {
  // Version 1 is listed twice. Its first entry turns on inter and leaves banner at false, and the
  // second, which says the opposite, is ignored. Version 3 has no entry, so its switches are off,
  // and the unknown member "extra" does not make the read fail.
  const AdsMasterDataReading reading = ReadAdsMasterData(
      R"({"android":{"versionEnable":[{"versionCode":2,"enableBanner":true},{"versionCode":1,"enableInter":true},
          {"versionCode":1,"enableBanner":true,"enableInter":false}]},"extra":5})");
  ASSERT_TRUE(reading.data) << reading.error;
  const AdsPlatformData& android = reading.data->android;
  EXPECT_FALSE(android.VersionAllowBanner(1));
  EXPECT_TRUE(android.VersionAllowInter(1));
  EXPECT_TRUE(android.VersionAllowBanner(2));
  EXPECT_FALSE(android.VersionAllowRewardedVideo(3));
  EXPECT_EQ(android.probability, AdsProbabilityData{});
  EXPECT_TRUE(reading.data->iOS.versionEnable.empty());
  // What is written reads back the same.
  EXPECT_EQ(ReadAdsMasterData(ToJson(*reading.data).dump()).data, reading.data);
}

TEST_F(AdsDataLoaderTest, AFailingBackendIsAskedAgainAfterGrowingWaitsUpToSixtyTimes) {
  SignIn();
  std::vector<int> waits;
  for (int request = 1; request <= 60; ++request) {
    ASSERT_EQ(backend.titleCalls.size(), 1u) << request;
    backend.FailTitle();
    int frames = 0;
    // Stops after 40 seconds at 60 frames a second, so the loop also ends when the loader has
    // given up and no request comes.
    while (backend.titleCalls.empty() && frames < 40 * 60) {
      world.Frames(1);
      ++frames;
    }
    // Rounds to whole seconds, so a frame more or less does not matter: 119 and 121 frames both
    // give 2.
    waits.push_back(int(frames / 60.0 + 0.5));
  }
  // The wait is two seconds times the number of failures, held at 30: 28 after the 14th and 30
  // from the 15th on. The last entry, waits[59], is the loop's own 40-second limit and is not
  // checked.
  EXPECT_EQ(waits[0], 2);
  EXPECT_EQ(waits[1], 4);
  EXPECT_EQ(waits[13], 28);
  EXPECT_EQ(waits[14], 30);
  EXPECT_EQ(waits[58], 30);
  // The wait after the 60th failure ends in the 61st attempt, which gives up.
  EXPECT_TRUE(backend.titleCalls.empty());
  EXPECT_TRUE(world.log.ContainsError("AdsDataLoader: CANNOT load ads master data"));
  EXPECT_TRUE(Sent("Service_load load_result=Onl_Nimbo_error"));
  // Giving up is not final: a reload asks again at once, without waiting for a frame.
  loader->ReloadMasterData();
  EXPECT_EQ(backend.titleCalls.size(), 1u);
}

TEST_F(AdsDataLoaderTest, TheBehaviourRecordIsReadAndItsWriteIsSentAtMostFiveTimes) {
  SignIn();
  auto call = std::move(backend.userCalls.front());
  UserDataResult result;
  result.Data["adsUserBehaviorData"] = {R"({"no_ads_received":false})", 1};
  // The record arrives with the mark unset, so the change to true below comes from
  // OnNoAdsReceived.
  call.first(result);
  EXPECT_FALSE(loader->IsNoAds());

  AdsDataLoader::OnNoAdsReceived();
  EXPECT_TRUE(loader->IsNoAds());
  AdsDataLoader::OnNoAdsReceived();  // already marked: nothing more is sent
  int sends = 0;
  // Failing a write makes the loader queue the next one within 20 frames, and the loop ends when
  // none follows. A second write started by the repeated call above would push the count past
  // five.
  while (!backend.writes.empty()) {
    ++sends;
    EXPECT_EQ(backend.writes.front().first.Data.at("adsUserBehaviorData"), R"({"no_ads_received":true})");
    auto fail = std::move(backend.writes.front().second);
    backend.writes.pop_front();
    fail({BackendErrorCode::ConnectionError, "no network"});
    world.Frames(20);
  }
  EXPECT_EQ(sends, 5);
}

TEST(AdsOffUserDataLoaderTest, TheOfflineRecordRoundTripsAndAnUnreadableOneKeepsTheDefault) {
  test::World world;
  // The text is valid JSON but the member is a string where a boolean is needed, so the record
  // does not read and the default, false, stays.
  world.store.SetString(AdsOffUserDataLoader::USER_ADS_BEHAVIOR_KEY, R"({"no_ads_received":"yes"})");
  AdsOffUserDataLoader& bad = world.Object().AddComponent<AdsOffUserDataLoader>();
  EXPECT_FALSE(bad.userBehaviorData.IsNoAds());
  bad.userBehaviorData.no_ads_received = true;
  bad.SaveBehaviorData();
  // A second loader on the same store sees the mark, so it was written out and not just kept in
  // the first one's memory.
  EXPECT_TRUE(world.Object().AddComponent<AdsOffUserDataLoader>().userBehaviorData.IsNoAds());
}

}  // namespace
}  // namespace ub
