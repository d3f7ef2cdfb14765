// The desktop analytics and remote config: the event lines and their files on an injected
// clock, the retention, a full or read-only disk, the writer thread, reading the files
// back; remote values from the embedded backend's title data; and a fresh game start that
// signs in, takes the ads settings from both sources and stores its opening events.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "ads/ads_data_loader.h"
#include "analytics/analytics_utils.h"
#include "online/backend_client.h"
#include "platform/json.h"
#include "scenes/app_start.h"
#include "services/backend_remote_config.h"
#include "services/embedded_backend.h"
#include "services/event_log_analytics.h"
#include "services/event_log_reader.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty list rather than a failure, so a test
// can poll for a file that does not exist yet. The newline that ends the last line adds no empty
// entry.
std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Frames until `done` or 20 s of wall time: the embedded backend answers from its thread.
template <class F>
void PlayUntil(test::World& world, F done) {
  // The steady clock keeps the limit right even if the system time is changed meanwhile.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Running out of time is not reported here, so the caller has to check its condition again
  // afterwards.
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    world.Frames(1);
    // The pause gives the backend's thread real time to answer between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Each test drives its own log over a fresh folder and a hand-set clock. The log is a local of the
// test body, so it is destroyed before the queue, folder and clock it uses.
class EventLogTest : public testing::Test {
 protected:
  // The clock reads `now` through the fixture each time it is asked, so a test moves time by
  // assigning to `now`, even after opening. Without the writer thread, the tests call Flush before
  // they read the files.
  std::unique_ptr<EventLogAnalytics> Open(bool thread = false) {
    EventLogSettings settings;
    settings.clock = [this] { return now; };
    settings.installId = "install-1";
    settings.writerThread = thread;
    return std::make_unique<EventLogAnalytics>(queue, folder.Path() / "analytics", settings);
  }
  // The date is the local one in ISO form, so "2026-03-01" gives
  // analytics/events-2026-03-01.jsonl.
  fs::path File(const char* date) const { return folder.Path() / "analytics" / ("events-" + std::string(date) + ".jsonl"); }

  test::TempFolder folder{"ub-event-log"};
  MainQueue queue;
  LogCapture log;
  // Both readings name the same instant, 23:59:30 with 123 ms on the UTC side, half a minute
  // before the date changes.
  AnalyticsClockReading now{{2026, 3, 1, 23, 59, 30}, 1772409570123};
};

TEST_F(EventLogTest, EachEventIsOneLineInTheFileOfItsLocalDate) {
  auto analytics = Open();
  analytics->SetCurrentScreen("MenuUser_New", "MenuUser_New");
  analytics->LogEvent("OpenGame_NewUser");
  analytics->LogEvent("Play_03", "shape", "12");
  // Local and UTC time are separate fields and have to be moved together: 23:59:30 plus 40 s is
  // 00:00:10 on the next day.
  now.local = {2026, 3, 2, 0, 0, 10};
  now.utcMs += 40000;
  analytics->LogEvent("Level", "count", int64_t(5));
  analytics->LogEvent("Inter_Fail", {{"fail_type", "Off_Control"}, {"user_type", "User_New"}});
  analytics->Flush();

  const std::vector<std::string> first = LinesOf(File("2026-03-01"));
  // Two events were logged, yet there are three lines: setting the screen writes the first one, so
  // the events start at index 1.
  ASSERT_EQ(first.size(), 3u);
  // The milliseconds come from the last three digits of utcMs; the local time carries neither a
  // fraction nor a zone.
  EXPECT_EQ(first[1],
            R"({"event":"OpenGame_NewUser","screen":"MenuUser_New","local":"2026-03-01T23:59:30",)"
            R"("utc":"2026-03-01T23:59:30.123Z","install":"install-1"})");
  const std::optional<StoredEvent> play = ReadEventLine(first[2]);
  ASSERT_TRUE(play);
  EXPECT_EQ(EventLineText(*play), "2026-03-01T23:59:30 Play_03 shape=12 screen=MenuUser_New");
  const std::vector<std::string> second = LinesOf(File("2026-03-02"));
  ASSERT_EQ(second.size(), 2u);
  // An integer parameter is stored as a JSON number, not as the text "5". Comparing parsed values
  // keeps the check independent of spacing.
  EXPECT_EQ(Json::parse(second[0])["params"], Json::parse(R"({"count":5})"));
  // The screen set before midnight still goes with events in the next day's file.
  EXPECT_EQ(EventLineText(*ReadEventLine(second[1])),
            "2026-03-02T00:00:10 Inter_Fail fail_type=Off_Control user_type=User_New screen=MenuUser_New");
  EXPECT_EQ(analytics->lostEvents(), 0);
}

TEST_F(EventLogTest, FilesOlderThanThirtyDaysAreDeletedAndOthersKept) {
  fs::create_directories(folder.Path() / "analytics");
  // Each temporary stream closes at the end of its statement, so the old files are complete before
  // the log opens.
  for (const char* date : {"2026-01-30", "2026-01-31", "2026-02-01", "2026-02-28"}) std::ofstream(File(date)) << "{}\n";
  // Its name does not follow the event file pattern, so the retention has to leave it alone.
  std::ofstream(folder.Path() / "analytics" / "notes.txt") << "kept";
  auto analytics = Open();
  analytics->LogEvent("Play");  // 2026-03-01: the thirty days are 01-31 .. 03-01
  analytics->Flush();
  // Counting today, 01-31 is one day, February gives 28 and 03-01 is the thirtieth, so 01-30 is
  // the first day outside.
  EXPECT_FALSE(fs::exists(File("2026-01-30")));
  for (const char* date : {"2026-01-31", "2026-02-01", "2026-02-28", "2026-03-01"})
    EXPECT_TRUE(fs::exists(File(date))) << date;
  EXPECT_TRUE(fs::exists(folder.Path() / "analytics" / "notes.txt"));
  // The start date is included: 02-01, 02-28 and 03-01 count, 01-31 does not.
  EXPECT_EQ(EventFilesSince(folder.Path() / "analytics", LocalDateTime{2026, 2, 1}).size(), 3u);
}

TEST_F(EventLogTest, AFullOrReadOnlyDiskLosesEventsNotTheGame) {
  fs::create_directories(folder.Path() / "analytics");
  // On Linux this device opens normally but refuses each write for lack of space. Linked under
  // today's file name, it makes the write fail rather than the open.
  fs::create_symlink("/dev/full", File("2026-03-01"));
  auto analytics = Open();
  analytics->LogEvent("A");
  analytics->LogEvent("B");
  EXPECT_NO_THROW(analytics->Flush());
  analytics->LogEvent("C");
  analytics->Flush();
  // Losses are counted per event, not per flush: A and B went in one flush, C in the next.
  EXPECT_EQ(analytics->lostEvents(), 3);
  int lines = 0;
  for (const LogLine& line : log.Lines()) lines += line.text.find("Analytics: cannot write") != std::string::npos;
  EXPECT_EQ(lines, 1);  // one line for the whole run of failures

  // A folder where nothing can be made: events are lost the same way.
  fs::remove(File("2026-03-01"));
  // The folder can still be listed and entered, but no file can be created in it.
  fs::permissions(folder.Path() / "analytics", fs::perms::owner_read | fs::perms::owner_exec);
  analytics->LogEvent("D");
  analytics->Flush();
  // Root is not held back by permission bits, so for root D is written and the count stays at 3.
  if (::geteuid() != 0) {
    EXPECT_EQ(analytics->lostEvents(), 4);
  }
  fs::permissions(folder.Path() / "analytics", fs::perms::owner_all);
  analytics->LogEvent("E");
  analytics->Flush();
  // An ordinary user finds only E, since D was lost and is not retried; root finds both D and E.
  EXPECT_EQ(LinesOf(File("2026-03-01")).size(), ::geteuid() != 0 ? 1u : 2u);
  EXPECT_TRUE(log.Contains("Analytics: events are written again"));
}

TEST_F(EventLogTest, TheWriterThreadWritesWithoutBeingAskedAndAtOnceWhenAsked) {
  auto analytics = Open(true);
  analytics->LogEvent("Play");
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Nothing has asked for a flush here, so the line can only come from the thread's own schedule.
  // The file may not exist during the first rounds.
  while (LinesOf(File("2026-03-01")).empty() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(LinesOf(File("2026-03-01")).size(), 1u);
  analytics->LogEvent("Share");
  analytics->RequestFlush();
  // The lines are counted only after the log is gone, so the result does not depend on how soon
  // the thread serves the request.
  analytics.reset();  // closing writes what is left
  EXPECT_EQ(LinesOf(File("2026-03-01")).size(), 2u);
}

TEST(EventLogReaderTest, LinesThatAreNoEventsAndDatesThatAreNoDaysAreRefused) {
  // In turn: no JSON, no object, an event name that is missing, empty or not text, parameters that
  // are not an object or hold a nested value, and a local time that is not text.
  for (const char* line : {"", "garbage", "[]", R"({"params":{}})", R"({"event":""})", R"({"event":3})",
                           R"({"event":"A","params":[1]})", R"({"event":"A","params":{"x":[1]}})",
                           R"({"event":"A","local":5})"})
    EXPECT_FALSE(ReadEventLine(line)) << line;
  // A missing local time prints as "-", a line break in a name as "?" so the text stays on one
  // line, and parameters come in key order.
  EXPECT_EQ(EventLineText(*ReadEventLine(R"({"event":"A\nB","params":{"n":3,"b":true}})")), "- A?B b=true n=3");
  // A day has to exist (2026 is no leap year) and be written with dashes, two-digit months and
  // nothing but digits between.
  for (const char* date : {"2026-02-29", "2026-13-01", "2026-1-01", "20260101", "2026-01-0x", ""})
    EXPECT_FALSE(ParseIsoDate(date)) << date;
  EXPECT_TRUE(ParseIsoDate("2024-02-29"));
  // The name has to end with the extension, so a temporary copy is not taken for an event file.
  EXPECT_FALSE(EventFileDate("events-2026-01-01.jsonl.tmp"));
}

TEST(BackendRemoteConfigTest, ValuesComeFromTheTitleDataAndAFailingBackendFailsTheFetch) {
  test::TempFolder folder("ub-remote-config");
  test::World world;
  fs::create_directories(folder.Path() / "title");
  // Each key is the name of a file. An object comes back as its JSON text, while a JSON string
  // comes back without its quotes.
  std::ofstream(folder.Path() / "title" / "Ads_probability_data_v2.json") << R"({"android":{}})";
  std::ofstream(folder.Path() / "title" / "app_name.json") << R"("Unbroken")";
  std::unique_ptr<EmbeddedBackend> backend = EmbeddedBackend::OpenForGame(
      world.engine.mainQueue(), folder.Path() / "backend.db", folder.Path() / "title", "stamp");
  BackendRemoteConfig remote(world.engine.mainQueue(), *backend, "device-1",
                             {"Ads_master_data_v2", "Ads_probability_data_v2", "app_name"});
  remote.SetDefaults({{"Ads_master_data_v2", "default"}});
  std::optional<FetchTaskState> state;
  remote.Fetch(0, [&](FetchTaskState s) { state = s; });
  PlayUntil(world, [&] { return state.has_value(); });
  ASSERT_EQ(state, FetchTaskState::Completed);
  EXPECT_EQ(remote.Info().status, LastFetchStatus::Success);
  EXPECT_EQ(remote.GetString("app_name"), "");  // not active yet
  EXPECT_TRUE(remote.ActivateFetched());
  EXPECT_EQ(remote.GetString("app_name"), "Unbroken");
  EXPECT_EQ(remote.GetString("Ads_probability_data_v2"), R"({"android":{}})");
  EXPECT_EQ(remote.GetString("Ads_master_data_v2"), "default");  // no such title data here

  backend->SetOffline(true);
  // Without this the old result would still be set and the next wait would end before the second
  // fetch had answered.
  state.reset();
  remote.Fetch(0, [&](FetchTaskState s) { state = s; });
  PlayUntil(world, [&] { return state.has_value(); });
  EXPECT_EQ(state, FetchTaskState::Faulted);
  EXPECT_EQ(remote.Info().status, LastFetchStatus::Failure);
  EXPECT_FALSE(remote.ActivateFetched());
  EXPECT_EQ(remote.GetString("app_name"), "Unbroken");  // the active values stay
}

// What the app does: a fresh start signs in, the ads settings arrive from the shipped
// title data and remote config, and the opening events are in the file.
TEST(GameAnalyticsStartTest, AFreshStartStoresItsOpeningEventsAndTakesTheAdsSettings) {
  test::TempFolder folder("ub-game-analytics");
  test::World world;
  // Set before the game starts, since this date names the event file and stamps the expected
  // lines.
  world.device.SetLocalNow({2026, 5, 4, 10, 0, 0});
  std::unique_ptr<EmbeddedBackend> backend = EmbeddedBackend::OpenForGame(
      world.engine.mainQueue(), folder.Path() / "backend.db", fs::path(UB_ASSET_DIR) / "backend", "stamp");
  BackendClient client(*backend);
  EventLogSettings settings;
  settings.writerThread = false;
  settings.installId = "install-1";
  // The UTC part can stay zero because the printed form compared below shows only the local time.
  settings.clock = [&] { return AnalyticsClockReading{world.device.LocalNow(), 0}; };
  EventLogAnalytics analytics(world.engine.mainQueue(), folder.Path() / "analytics", settings);
  BackendRemoteConfig remote(world.engine.mainQueue(), *backend, world.device.DeviceId(),
                             {"Ads_master_data_v2", "Ads_probability_data_v2", "app_name"});
  StartGame(world.engine, UB_ASSET_DIR, &client, {&analytics, &remote});
  PlayUntil(world, [&] {
    return world.log.Contains("AdsDataLoader: load by nimbo") && world.log.Contains("RemoteConfig: appName");
  });
  AdsDataLoader* loader = AdsDataLoader::Instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->IsLoaded);
  EXPECT_TRUE(loader->VersionAllowInter());
  analytics.Flush();
  std::vector<std::string> printed;
  for (const std::string& line : LinesOf(folder.Path() / "analytics" / "events-2026-05-04.jsonl"))
    printed.push_back(EventLineText(*ReadEventLine(line)));
  // Stops the test here if events are missing, as the next checks index into the list.
  ASSERT_GE(printed.size(), 4u);
  EXPECT_EQ(printed[0], "2026-05-04T10:00:00 OpenGame_NewUser");
  EXPECT_EQ(printed[1], "2026-05-04T10:00:00 login");
  // The ads results are searched for rather than indexed, so their place among the later events
  // does not matter.
  EXPECT_NE(std::find(printed.begin(), printed.end(), "2026-05-04T10:00:00 Service_load load_result=Onl_Nimbo_loaded"),
            printed.end());
  EXPECT_NE(std::find(printed.begin(), printed.end(), "2026-05-04T10:00:00 Service_load load_result=Onl_Zephra_loaded"),
            printed.end());
}

}  // namespace
}  // namespace ub
