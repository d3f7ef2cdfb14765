/*
 * Drives a backend through its asynchronous calls and checks the answers one after another. The
 * fixture's helpers pass success and failure callbacks to a request, and Await turns whichever
 * comes back into an Outcome holding a result or an error. The clock is a number owned by the
 * fixture, so a test lets days pass by assigning to it; since sessions expire by the same clock, a
 * long jump needs a new login. Each test gets a new backend in SetUp, and the ranking tests build
 * on a second fixture that adds five players.
 */
#pragma once
// The contract every backend keeps, run on each implementation: sessions and ownership,
// best-value statistics and their versions, boards, title data, player data and names.
// An implementation joins by instantiating the suites with its BackendKind.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "tests/backend_harness.h"

namespace ub::contract {

using test::Await;
using test::Outcome;
using Code = BackendErrorCode;

// Unix milliseconds of a UTC date and time.
inline int64_t Utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0, int ms = 0) {
  using namespace std::chrono;
  // The calendar types count leap days and know no time zone, so the result does not depend on the
  // machine's settings.
  const sys_days day = year{y} / month{m} / d;
  // For 23:59:59.999 the time part is ((23 * 60 + 59) * 60 + 59) * 1000 + 999 = 86,399,999, one
  // millisecond short of a full day.
  return duration_cast<milliseconds>(day.time_since_epoch()).count() + ((hh * 60LL + mm) * 60 + ss) * 1000 + ms;
}

struct BackendKind {
  std::string name;
  // A backend on a fresh set of records, its clock read from `now`, seeded with the title data.
  std::function<std::unique_ptr<Backend>(MainQueue&, std::atomic<int64_t>& now,
                                         const std::map<std::string, std::string>& titleData)>
      make;
};

class BackendContract : public testing::TestWithParam<BackendKind> {
 protected:
  void SetUp() override {
    // The two title entries are a filled one and an empty one; the title data test relies on there
    // being exactly these.
    backend = GetParam().make(queue, now, {{"Ads_master_data_v2", R"({"android":{}})"}, {"EMPTY_KEY", ""}});
    // A fatal failure in SetUp keeps the test body from running, so the bodies use the backend
    // without checking it.
    ASSERT_TRUE(backend) << "the backend did not start";
  }

  // With `create` false an unknown device is an error instead of a new account; `info` asks for
  // the account's details along with the login.
  Outcome<LoginResult> DeviceLogin(const std::string& deviceId, bool create = true, bool info = false) {
    DeviceIdLoginRequest request{"", deviceId, create, std::nullopt};
    if (info) request.InfoRequestParameters = LoginInfoRequest{true};
    return Await<LoginResult>(queue, [&](auto ok, auto fail) { backend->LoginWithDeviceId(request, ok, fail); });
  }
  // Makes the account on first use; later calls with the same device give a new ticket for the
  // same player. A failed login is reported here and yields an empty ticket, so the caller goes on
  // to a refused request and not to reading a missing result.
  std::string Session(const std::string& deviceId) {
    Outcome<LoginResult> login = DeviceLogin(deviceId);
    EXPECT_TRUE(login.result);
    return login.result ? login.result->SessionTicket : "";
  }
  Outcome<StatisticsUpdateResult> Post(const std::string& session, std::vector<StatisticUpdate> values) {
    return Await<StatisticsUpdateResult>(queue, [&](auto ok, auto fail) {
      // The values are moved out, so this lambda can send them only once.
      backend->UpdatePlayerStatistics(session, {std::move(values)}, ok, fail);
    });
  }
  // Without a version the board of the current one is asked for; a number picks that version, past
  // ones included.
  Outcome<LeaderboardResult> Board(const std::string& session, const std::string& statistic, int start = 0,
                                   int count = 10, std::optional<int> version = std::nullopt) {
    return Await<LeaderboardResult>(queue, [&](auto ok, auto fail) {
      backend->GetLeaderboard(session, {statistic, start, count, version}, ok, fail);
    });
  }
  // Takes no start: the rows are placed around the player the session belongs to.
  Outcome<LeaderboardResult> Around(const std::string& session, const std::string& statistic, int count,
                                    std::optional<int> version = std::nullopt) {
    return Await<LeaderboardResult>(queue, [&](auto ok, auto fail) {
      backend->GetLeaderboardAroundPlayer(session, {statistic, count, version}, ok, fail);
    });
  }
  // "player:value" per row, in order, with each row's position checked against its index.
  std::vector<std::string> Rows(const Outcome<LeaderboardResult>& board, const std::map<std::string, std::string>& who,
                                int firstPosition = 0) {
    std::vector<std::string> rows;
    // A refused call becomes a row of its own, so the comparison fails with readable text and no
    // missing result is read.
    if (!board.result) return {"error"};
    for (size_t i = 0; i < board.result->Leaderboard.size(); ++i) {
      const LeaderboardEntry& e = board.result->Leaderboard[i];
      // Positions count from the top of the whole board, not of the page: on a page starting at 3
      // the first row must say 3.
      EXPECT_EQ(e.Position, firstPosition + int(i));
      // A player not in the map is shown by id, so an unexpected row can be recognised in the
      // failure text.
      rows.push_back((who.contains(e.PlayerId) ? who.at(e.PlayerId) : e.PlayerId) + ":" + std::to_string(e.StatValue));
    }
    return rows;
  }
  Outcome<UserDataUpdateResult> WriteData(const std::string& session, std::map<std::string, std::string> data) {
    return Await<UserDataUpdateResult>(
        queue, [&](auto ok, auto fail) { backend->UpdateUserData(session, {std::move(data)}, ok, fail); });
  }
  Outcome<UserDataResult> ReadData(const std::string& session, std::vector<std::string> keys) {
    return Await<UserDataResult>(
        queue, [&](auto ok, auto fail) { backend->GetUserData(session, {std::move(keys)}, ok, fail); });
  }
  Outcome<DisplayNameResult> Rename(const std::string& session, const std::string& name) {
    return Await<DisplayNameResult>(
        queue, [&](auto ok, auto fail) { backend->UpdateDisplayName(session, {name}, ok, fail); });
  }

  // The backend is given references to the queue and the clock. Being declared last it is
  // destroyed first, while both still exist.
  MainQueue queue;
  // Noon on a Monday, which makes this day and this week version 0 of the daily and weekly
  // statistics. The clock stands still until a test moves it.
  std::atomic<int64_t> now{Utc(2024, 1, 1, 12)};
  std::unique_ptr<Backend> backend;
};

TEST_P(BackendContract, DeviceLoginMakesOneAccountPerDeviceAndSessionsActOnlyForTheirPlayer) {
  Outcome<LoginResult> first = DeviceLogin("device-a", true, true);
  ASSERT_TRUE(first.result);
  EXPECT_TRUE(first.result->NewlyCreated);
  ASSERT_TRUE(first.result->InfoResultPayload && first.result->InfoResultPayload->AccountInfo);
  EXPECT_EQ(first.result->InfoResultPayload->AccountInfo->PlayerId, first.result->PlayerId);
  // An exact match is possible because the clock does not run during the login.
  EXPECT_EQ(first.result->InfoResultPayload->AccountInfo->Created, now.load());

  Outcome<LoginResult> again = DeviceLogin("device-a");
  ASSERT_TRUE(again.result);
  EXPECT_FALSE(again.result->NewlyCreated);
  EXPECT_EQ(again.result->PlayerId, first.result->PlayerId);
  EXPECT_NE(again.result->SessionTicket, first.result->SessionTicket);
  EXPECT_FALSE(again.result->InfoResultPayload) << "no info was asked for";

  Outcome<LoginResult> other = DeviceLogin("device-b");
  ASSERT_TRUE(other.result);
  EXPECT_NE(other.result->PlayerId, first.result->PlayerId);
  EXPECT_EQ(first.result->PlayerId.find("device"), std::string::npos) << "ids are not made from the device id";

  // Each session reads and writes its own player's records only.
  const std::string a = first.result->SessionTicket, b = other.result->SessionTicket;
  // Both players use the same key, so an empty answer for b shows that the session decides whose
  // record is read.
  ASSERT_TRUE(WriteData(a, {{"k", "from a"}}).result);
  EXPECT_TRUE(ReadData(b, {"k"}).result->Data.empty());
  EXPECT_EQ(ReadData(a, {"k"}).result->Data.at("k").Value, "from a");
  Outcome<AccountInfoResult> account =
      Await<AccountInfoResult>(queue, [&](auto ok, auto fail) { backend->GetAccountInfo(b, {}, ok, fail); });
  ASSERT_TRUE(account.result);
  EXPECT_EQ(account.result->AccountInfo.PlayerId, other.result->PlayerId);

  // Without a live session nothing is answered but the error.
  for (const std::string& session : {std::string(), std::string("not-a-session")}) {
    // A read, a board and a write each refuse both tickets with the same code.
    EXPECT_EQ(ReadData(session, {}).code(), Code::NotLoggedIn);
    EXPECT_EQ(Board(session, "score").code(), Code::NotLoggedIn);
    EXPECT_EQ(Rename(session, "Nobody").code(), Code::NotLoggedIn);
  }
  // Adds 25 hours, which is past the life of a session. The account outlives it, so the device can
  // log in again below.
  now += 25LL * 3600 * 1000;  // sessions end
  EXPECT_EQ(ReadData(a, {}).code(), Code::NotLoggedIn);
  EXPECT_EQ(Session("device-a").empty(), false);
}

TEST_P(BackendContract, LoginsThatFindNoAccountOrTheWrongTitleFail) {
  // The code tells a missing account from a malformed request, which matters to a caller that
  // would then ask for creation.
  EXPECT_EQ(DeviceLogin("unknown-device", /*create=*/false).code(), Code::AccountNotFound);
  const CustomIdLoginRequest custom{"", "custom-1", false, LoginInfoRequest{true}};
  EXPECT_EQ(Await<LoginResult>(queue, [&](auto ok, auto fail) { backend->LoginWithCustomId(custom, ok, fail); }).code(),
            Code::AccountNotFound);
  // Creation is allowed here, so the wrong title alone must stop the login.
  const DeviceIdLoginRequest wrongTitle{"another-title", "device-a", true, std::nullopt};
  EXPECT_EQ(
      Await<LoginResult>(queue, [&](auto ok, auto fail) { backend->LoginWithDeviceId(wrongTitle, ok, fail); }).code(),
      Code::InvalidTitleId);
  // Permission to create does not help a request without a device id: it is refused as invalid and
  // not given an account.
  EXPECT_EQ(DeviceLogin("", true).code(), Code::InvalidRequest);
  EXPECT_EQ(DeviceLogin("unknown-device", false).code(), Code::AccountNotFound) << "the failed logins made no account";
}

TEST_P(BackendContract, StatisticsKeepEachPlayersBestAndRefuseUnknownOnesWhole) {
  const std::string s = Session("p");
  ASSERT_TRUE(Post(s, {{"score", 10}}).result);
  // A lower value is accepted without an error but changes nothing: after 10 and 5 the board still
  // shows 10, and only the 20 below replaces it.
  ASSERT_TRUE(Post(s, {{"score", 5}}).result);
  EXPECT_EQ(Board(s, "score").result->Leaderboard.at(0).StatValue, 10);
  ASSERT_TRUE(Post(s, {{"score", 20}, {"score_daily", 0}}).result);
  EXPECT_EQ(Board(s, "score").result->Leaderboard.at(0).StatValue, 20);
  EXPECT_EQ(Board(s, "score_daily").result->Leaderboard.at(0).StatValue, 0) << "a first value of 0 is a value";

  // The known statistic comes first in the list, so a backend that wrote while still checking
  // would have stored 50 before meeting the unknown name.
  EXPECT_EQ(Post(s, {{"score", 50}, {"no_such_stat", 1}}).code(), Code::StatisticNotFound);
  EXPECT_EQ(Board(s, "score").result->Leaderboard.at(0).StatValue, 20) << "a refused call writes nothing";

  // Asks for two statistics of which one has no value. That one is left out and not reported as 0,
  // since 0 can be a real value.
  Outcome<PlayerStatisticsResult> mine = Await<PlayerStatisticsResult>(
      queue, [&](auto ok, auto fail) { backend->GetPlayerStatistics(s, {{"score_weekly", "score"}}, ok, fail); });
  ASSERT_TRUE(mine.result);
  ASSERT_EQ(mine.result->Statistics.size(), 1u) << "no weekly value yet";
  EXPECT_EQ(mine.result->Statistics[0].StatisticName, "score");
  EXPECT_EQ(mine.result->Statistics[0].Value, 20);
}

TEST_P(BackendContract, DailyAndWeeklyVersionsTurnAtMidnightUtcAndMondays) {
  // Made on a Monday; each case steps from just before an instant to it.
  struct Case {
    const char* what;
    int64_t before, after;
    // How far each version number must move between the two instants. Steps are compared, not
    // absolute numbers, so a case needs no count of the days since the start.
    int dailyStep, weeklyStep;
  };
  const Case cases[] = {
      {"an ordinary midnight", Utc(2024, 1, 3, 23, 59, 59, 999), Utc(2024, 1, 4), 1, 0},
      {"into a leap day", Utc(2024, 2, 28, 23, 59, 59, 999), Utc(2024, 2, 29), 1, 0},
      {"out of a leap day", Utc(2024, 2, 29, 23, 59, 59, 999), Utc(2024, 3, 1), 1, 0},
      {"Sunday into Monday", Utc(2024, 3, 3, 23, 59, 59, 999), Utc(2024, 3, 4), 1, 1},
      {"New Year on a Wednesday", Utc(2024, 12, 31, 23, 59, 59, 999), Utc(2025, 1, 1), 1, 0},
      {"within one day", Utc(2025, 1, 6), Utc(2025, 1, 6, 23, 59, 59, 999), 0, 0},
  };
  // Returns the current daily, weekly and all-time versions, in that order. It logs in on each
  // call because the cases lie days or months apart.
  auto versions = [&] {
    const std::string s = Session("p");  // sessions end within a day
    // A board that fails leaves -1, which cannot be mistaken for version 0.
    std::array<int, 3> out{-1, -1, -1};
    int i = 0;
    for (const char* statistic : {"score_daily", "score_weekly", "score"}) {
      Outcome<LeaderboardResult> board = Board(s, statistic);
      EXPECT_TRUE(board.result) << statistic;
      if (board.result) out[i] = board.result->Version;
      ++i;
    }
    return out;
  };
  // Numbering starts at 0 with the day and week in which the backend is made.
  EXPECT_EQ(versions(), (std::array<int, 3>{0, 0, 0}));
  for (const Case& c : cases) {
    now = c.before;
    const auto was = versions();
    now = c.after;
    const auto is = versions();
    EXPECT_EQ(is[0] - was[0], c.dailyStep) << c.what;
    // For Sunday 3 March into Monday the weekly number goes from 8 to 9 and the daily one from 62
    // to 63, counted from 1 January.
    EXPECT_EQ(is[1] - was[1], c.weeklyStep) << c.what;
    EXPECT_EQ(is[2], 0) << c.what << ": the all-time statistic never resets";
  }
  // This moves the clock back by a year, so the version must follow from the time itself and not
  // from a count of resets seen so far. The next Monday is 8 January, hence week 0.
  now = Utc(2024, 1, 7, 23, 59, 59, 999);
  EXPECT_EQ(versions(), (std::array<int, 3>{6, 0, 0})) << "six midnights into the first week";
}

TEST_P(BackendContract, AValueBelongsToTheVersionItWasPostedInAndEarlierVersionsStayReadable) {
  now = Utc(2024, 3, 3, 23, 0);  // a Sunday
  const std::string s = Session("p");
  ASSERT_TRUE(Post(s, {{"score", 70}, {"score_daily", 70}, {"score_weekly", 70}}).result);
  const int day = Board(s, "score_daily").result->Version, week = Board(s, "score_weekly").result->Version;
  // Only ninety minutes later, so the session is still good although both versions have turned.
  now = Utc(2024, 3, 4, 0, 30);  // Monday: a new day and a new week
  // Posts no weekly value, which leaves the new week's board empty for the checks below. The 40 is
  // lower than 70: it counts for the new day but not for the all-time best.
  ASSERT_TRUE(Post(s, {{"score", 40}, {"score_daily", 40}}).result);

  EXPECT_EQ(Board(s, "score_daily").result->Leaderboard.at(0).StatValue, 40) << "a new version starts empty";
  EXPECT_TRUE(Board(s, "score_weekly").result->Leaderboard.empty());
  // Having no value in the current version gives an empty list, not an error, even though the
  // player has one from last week.
  EXPECT_TRUE(Around(s, "score_weekly", 1).result->Leaderboard.empty());
  EXPECT_EQ(Board(s, "score").result->Leaderboard.at(0).StatValue, 70);
  Outcome<LeaderboardResult> lastWeek = Board(s, "score_weekly", 0, 10, week);
  ASSERT_TRUE(lastWeek.result);
  EXPECT_EQ(lastWeek.result->Version, week);
  EXPECT_EQ(lastWeek.result->Leaderboard.at(0).StatValue, 70);
  EXPECT_EQ(Board(s, "score_daily", 0, 10, day).result->Leaderboard.at(0).StatValue, 70);
  EXPECT_EQ(Around(s, "score_daily", 1, day).result->Leaderboard.at(0).StatValue, 70);

  // A player's statistics name the version of each value, so a stale one can be told.
  Outcome<PlayerStatisticsResult> mine = Await<PlayerStatisticsResult>(
      queue, [&](auto ok, auto fail) { backend->GetPlayerStatistics(s, {}, ok, fail); });
  ASSERT_TRUE(mine.result);
  std::map<std::string, std::pair<int, int>> got;
  for (const StatisticValue& v : mine.result->Statistics) got[v.StatisticName] = {v.Value, v.Version};
  EXPECT_EQ(got["score_daily"], std::make_pair(40, day + 1));
  // The weekly entry is last week's 70 with last week's number, while the board is already one
  // further; comparing the two shows that the value is old.
  EXPECT_EQ(got["score_weekly"], std::make_pair(70, week));
  EXPECT_EQ(got["score"], std::make_pair(70, 0));
}

class BoardContract : public BackendContract {
 protected:
  void SetUp() override {
    BackendContract::SetUp();
    // An ASSERT in the base SetUp returns only from that function, so without this check the code
    // below would go on with a null backend.
    if (HasFatalFailure()) return;
    // Posted in this order: A and C tie, A first; E posts nothing.
    for (auto [name, value] : {std::pair{"A", 30}, {"B", 50}, {"C", 30}, {"D", 10}, {"E", -1}}) {
      sessions[name] = Session(std::string("device-") + name);
      // Session returns only the ticket, so a second login fetches the player id. The first ticket
      // is the one kept, so a new login must not end an earlier session.
      Outcome<LoginResult> login = DeviceLogin(std::string("device-") + name);
      who[login.result->PlayerId] = name;
      // The -1 marks a player who posts nothing; 0 would not do, because it counts as a value.
      if (value >= 0) {
        ASSERT_TRUE(Post(sessions[name], {{"score", value}}).result);
      }
    }
  }
  // Two lookups: from a player's letter to the session ticket, and from the player id to the
  // letter that Rows prints.
  std::map<std::string, std::string> sessions, who;
};

TEST_P(BoardContract, RowsGoByValueThenByWhoReachedItFirst) {
  const std::string& a = sessions["A"];
  EXPECT_EQ(Rows(Board(a, "score"), who), (std::vector<std::string>{"B:50", "A:30", "C:30", "D:10"}));
  // C reaches 50 before A, so the two change places behind B, who was there first. The clock has
  // not moved since the first post, so the order of the posts must settle the tie and timestamps
  // alone cannot.
  ASSERT_TRUE(Post(sessions["C"], {{"score", 50}}).result);
  ASSERT_TRUE(Post(sessions["A"], {{"score", 50}}).result);
  EXPECT_EQ(Rows(Board(a, "score"), who), (std::vector<std::string>{"B:50", "C:50", "A:50", "D:10"}));
}

TEST_P(BoardContract, PagesAndTheirErrors) {
  const std::string& a = sessions["A"];
  EXPECT_EQ(Rows(Board(a, "score", 1, 2), who, 1), (std::vector<std::string>{"A:30", "C:30"}));
  // A count of 100 is still allowed and may reach past the end: from position 3 just one row is
  // left.
  EXPECT_EQ(Rows(Board(a, "score", 3, 100), who, 3), (std::vector<std::string>{"D:10"}));
  EXPECT_TRUE(Board(a, "score", 4, 10).result->Leaderboard.empty()) << "past the end is empty, not an error";
  EXPECT_TRUE(Board(a, "score", 0, 0).result->Leaderboard.empty());
  struct Refused {
    std::string statistic;
    int start, count;
    std::optional<int> version;
    Code code;
  };
  // The highest count is 100, so 101 is refused. On the first day version 0 is the only daily one:
  // 1 lies in the future and -1 before the start, and both give the same error.
  for (const Refused& r : {Refused{"score", 0, 101, {}, Code::InvalidRequest}, {"score", -1, 10, {}, Code::InvalidRequest},
                           {"score", 0, -1, {}, Code::InvalidRequest}, {"points", 0, 10, {}, Code::StatisticNotFound},
                           {"score_daily", 0, 10, 1, Code::VersionNotFound},
                           {"score_daily", 0, 10, -1, Code::VersionNotFound}}) {
    Outcome<LeaderboardResult> board = Board(a, r.statistic, r.start, r.count, r.version);
    EXPECT_EQ(board.code(), r.code) << r.statistic << " " << r.start << " " << r.count;
    // The check above does not stop the test, so a call that wrongly succeeded has no error to
    // read here.
    if (board.error) {
      EXPECT_FALSE(board.error->ErrorMessage.empty());
    }
  }
}

TEST_P(BoardContract, AroundThePlayerCentresTheirRowWithinTheBoard) {
  // With one row the window is the player's own, here at position 2 of B, A, C, D.
  EXPECT_EQ(Rows(Around(sessions["C"], "score", 1), who, 2), (std::vector<std::string>{"C:30"}));
  EXPECT_EQ(Rows(Around(sessions["C"], "score", 3), who, 1), (std::vector<std::string>{"A:30", "C:30", "D:10"}));
  // Centring three rows on B would start at -1, so the window moves down to 0. For D it would run
  // from 2 to 4 on a board that ends at 3, so it moves up to 1. Both still get three rows.
  EXPECT_EQ(Rows(Around(sessions["B"], "score", 3), who, 0), (std::vector<std::string>{"B:50", "A:30", "C:30"}));
  EXPECT_EQ(Rows(Around(sessions["D"], "score", 3), who, 1), (std::vector<std::string>{"A:30", "C:30", "D:10"}));
  EXPECT_TRUE(Around(sessions["E"], "score", 3).result->Leaderboard.empty()) << "no value, no rows";
  // A page may have a count of 0, but a window may not. E has no value, so these errors must come
  // before the empty answer.
  EXPECT_EQ(Around(sessions["E"], "score", 0).code(), Code::InvalidRequest);
  EXPECT_EQ(Around(sessions["E"], "score", 101).code(), Code::InvalidRequest);
  EXPECT_EQ(Around(sessions["E"], "points", 1).code(), Code::StatisticNotFound);
}

TEST_P(BackendContract, TitleDataTellsAMissingKeyFromAnEmptyValue) {
  const std::string s = Session("p");
  // The third key was never seeded and must be absent from the answer, while the empty one comes
  // back with its empty value.
  Outcome<TitleDataResult> some = Await<TitleDataResult>(queue, [&](auto ok, auto fail) {
    backend->GetTitleData(s, {{"Ads_master_data_v2", "EMPTY_KEY", "CROSS_PR_MASTER_DATA_KEY"}}, ok, fail);
  });
  ASSERT_TRUE(some.result);
  EXPECT_EQ(some.result->Data, (std::map<std::string, std::string>{{"Ads_master_data_v2", R"({"android":{}})"},
                                                                   {"EMPTY_KEY", ""}}));
  // A request that names no keys returns all of the title data.
  Outcome<TitleDataResult> all =
      Await<TitleDataResult>(queue, [&](auto ok, auto fail) { backend->GetTitleData(s, {}, ok, fail); });
  EXPECT_EQ(all.result->Data.size(), 2u);
}

TEST_P(BackendContract, PlayerDataChangesOnlyTheKeysGivenWithinItsLimits) {
  const std::string s = Session("p");
  ASSERT_TRUE(WriteData(s, {{"adsUserBehaviorData", R"({"no_ads_received":false})"}, {"userPlayData", "x"}}).result);
  // Moves the clock between the writes, so LastUpdated can be tied to the second one.
  now += 1000;
  ASSERT_TRUE(WriteData(s, {{"userPlayData", "y"}}).result);
  Outcome<UserDataResult> read = ReadData(s, {"adsUserBehaviorData", "userPlayData", "missing"});
  ASSERT_TRUE(read.result);
  EXPECT_EQ(read.result->Data.size(), 2u) << "a key without a value is absent";
  EXPECT_EQ(read.result->Data.at("adsUserBehaviorData").Value, R"({"no_ads_received":false})");
  EXPECT_EQ(read.result->Data.at("userPlayData").Value, "y");
  EXPECT_EQ(read.result->Data.at("userPlayData").LastUpdated, now.load());

  // Limits count characters, not bytes; a refused call writes none of its entries.
  std::string longValue;
  // Each character takes two bytes, so the value is 20,000 bytes long but exactly 10,000
  // characters. It is taken as it is, and refused with one more letter.
  for (int i = 0; i < 10'000; ++i) longValue += "\xC3\xA9";  // é
  struct Entry {
    std::string key, value;
    bool taken;
  };
  // Keys may have 1 to 64 characters; a key outside that range and a value that is too long share
  // one error code.
  for (const Entry& e : {Entry{std::string(64, 'k'), "v", true}, {std::string(65, 'k'), "v", false},
                         {"", "v", false}, {"long", longValue, true}, {"long", longValue + "e", false}}) {
    // The second entry is valid by itself, so finding its "z" after a refusal would reveal a
    // partly written call.
    Outcome<UserDataUpdateResult> write = WriteData(s, {{e.key, e.value}, {"userPlayData", "z"}});
    EXPECT_EQ(bool(write.result), e.taken) << e.key.size() << " / " << e.value.size();
    if (!e.taken) {
      EXPECT_EQ(write.code(), Code::DataTooLarge);
      EXPECT_EQ(ReadData(s, {"userPlayData"}).result->Data.at("userPlayData").Value, "y");
    } else {
      // An accepted call has stored "z", so "y" is put back for the next refused case to compare
      // with.
      ASSERT_TRUE(WriteData(s, {{"userPlayData", "y"}}).result);
    }
  }
}

TEST_P(BackendContract, DisplayNamesAreTrimmedCheckedAndUnique) {
  const std::string s = Session("p"), other = Session("q");
  struct Case {
    std::string name;
    std::string stored;  // empty: refused
  };
  // Length is measured after trimming and runs from 3 to 25 characters: "Al" padded to eight is
  // still refused, 25 letters pass and 26 do not. Control characters, broken UTF-8 and angle
  // brackets are refused as well, even a single bracket that forms no whole tag.
  for (const Case& c : {Case{"  Ann  ", "Ann"}, {"Al", ""}, {"   Al   ", ""}, {std::string(25, 'n'), std::string(25, 'n')},
                        {std::string(26, 'n'), ""}, {"Tab\tName", ""}, {"Bell\x7f", ""}, {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
                        {"bad\xFF", ""}, {"<b>Ann</b>", ""}, {"Ann<br", ""}, {"Ann>", ""}}) {
    Outcome<DisplayNameResult> rename = Rename(s, c.name);
    if (c.stored.empty()) {
      EXPECT_EQ(rename.code(), Code::InvalidDisplayName) << c.name;
    } else {
      ASSERT_TRUE(rename.result) << c.name;
      EXPECT_EQ(rename.result->DisplayName, c.stored);
    }
  }
  ASSERT_TRUE(Rename(s, "Ann").result);
  ASSERT_TRUE(Rename(s, "Ann").result) << "one's own name again";
  // Names are compared after trimming, so the added spaces do not make this a different name.
  EXPECT_EQ(Rename(other, " Ann ").code(), Code::NameNotAvailable);
  ASSERT_TRUE(Post(s, {{"score", 1}}).result);
  // The row is read by the other player, so the name must come with the entry and not from the
  // reader's own account.
  EXPECT_EQ(Board(other, "score").result->Leaderboard.at(0).DisplayName, "Ann");
  Outcome<AccountInfoResult> account =
      Await<AccountInfoResult>(queue, [&](auto ok, auto fail) { backend->GetAccountInfo(s, {}, ok, fail); });
  ASSERT_TRUE(account.result && account.result->AccountInfo.TitleInfo);
  EXPECT_EQ(account.result->AccountInfo.TitleInfo->DisplayName, "Ann");
  EXPECT_EQ(Await<UnlinkResult>(queue, [&](auto ok, auto fail) { backend->UnlinkGameService("", {}, ok, fail); }).code(),
            Code::NotLoggedIn);
}

// Made to be passed as the name generator when a suite is instantiated. GoogleTest takes only
// letters, digits and underscores there and needs each name to be unique, so BackendKind::name has
// to keep to that.
inline std::string KindName(const testing::TestParamInfo<BackendKind>& info) { return info.param.name; }

}  // namespace ub::contract
