// The board service: the player's rank asked for the version of the page that answered,
// whatever order answers arrive in; versions never moving back; the player's own values;
// and the score kept in step with the completions (reported before posted, kept while
// signed out, compared at sign-in).
#include <gtest/gtest.h>

#include <atomic>

#include "online/backend_client.h"
#include "online/nimbo_leaderboard.h"
#include "online/nimbo_login.h"
#include "online/score_poster.h"
#include "player/data_manager.h"
#include "scenes/data_objects.h"
#include "scenes/online_objects.h"
#include "services/backend_database.h"
#include "services/embedded_backend.h"
#include "tests/board_script_backend.h"
#include "tests/board_seed.h"
#include "tests/world.h"

namespace ub {
namespace {

LeaderboardResult Page(int version, std::vector<LeaderboardEntry> rows = {}) { return {std::move(rows), version}; }
LeaderboardResult Rank(int version, int position, int score) { return {{{"P1", "me", position, score}}, version}; }

class LeaderboardServiceTest : public testing::Test {
 protected:
  LeaderboardServiceTest() {
    CreateDataObjects(world.engine, UB_ASSET_DIR);
    CreateOnlineObjects(world.engine, client);
    board = NimboLeaderboard::Instance();
    world.Frames(1);
  }

  void SignIn() {
    LoginResult login;
    login.SessionTicket = "ticket";
    login.PlayerId = "P1";
    backend.Succeed(0, login);
    world.Frames(1);
  }
  // The three version requests of the sign-in, answered with these versions.
  void AnswerPriming(int today, int week, int allTime) {
    const int versions[] = {today, week, allTime};
    for (int v : versions) backend.Answer(backend.pages, 0, Page(v));
    world.Frames(1);
  }

  test::World world;
  test::BoardScriptBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  NimboLeaderboard* board = nullptr;
};

// The screen asks for today's first page with the rank while the sign-in's version
// requests may not have answered yet: the rank request must carry the page's version
// in every order, and a rank of another version is never shown.
TEST_F(LeaderboardServiceTest, RankIsAskedForThePagesVersionInEitherAnswerOrder) {
  for (bool primingFirst : {true, false}) {
    SCOPED_TRACE(primingFirst ? "priming answers first" : "the screen's page answers first");
    backend.pages.clear(), backend.ranks.clear();
    board->InitData();
    board->RequestLeaderboard(LeaderboardType::Today, 0, 10);  // the sign-in's kind: no callbacks
    int pageRows = -1, rankPosition = -1, rankScore = -1;
    board->RequestLeaderboard(
        LeaderboardType::Today, 0, 24, [&](const std::vector<LeaderboardEntry>& rows) { pageRows = int(rows.size()); },
        {}, [&](int position, int score) { rankPosition = position, rankScore = score; });
    EXPECT_TRUE(backend.ranks.empty()) << "asked before the page answered";
    const size_t screenPage = primingFirst ? 0 : 1;  // index once the other is taken
    if (primingFirst) backend.Answer(backend.pages, 0, Page(41));
    backend.Answer(backend.pages, screenPage, Page(42, {{"P2", "a", 0, 9}}));
    if (!primingFirst) backend.Answer(backend.pages, 0, Page(41));
    world.Frames(1);
    EXPECT_EQ(pageRows, 1);
    EXPECT_EQ(board->statisticVersion[LeaderboardType::Today], 42) << "a late older answer moved the version back";
    ASSERT_EQ(backend.ranks.size(), 1u);
    EXPECT_EQ(backend.ranks[0].request.Version, std::optional<int>(42));
    EXPECT_EQ(backend.ranks[0].request.MaxResultsCount, 1);
    backend.Answer(backend.ranks, 0, Rank(42, 3, 7));
    world.Frames(1);
    EXPECT_EQ(rankPosition, 3);
    EXPECT_EQ(rankScore, 7);
  }
}

TEST_F(LeaderboardServiceTest, RankOfAVersionOtherThanTheKnownOneIsDropped) {
  int ranks = 0;
  board->RequestLeaderboard(LeaderboardType::Today, 0, 24, {}, {}, [&](int, int) { ++ranks; });
  backend.Answer(backend.pages, 0, Page(5));
  world.Frames(1);
  // A reset lands before the rank answers: today is now version 6.
  board->RequestLeaderboard(LeaderboardType::Today, 0, 24);
  backend.Answer(backend.pages, 0, Page(6));
  world.Frames(1);
  backend.Answer(backend.ranks, 0, Rank(5, 0, 9));
  world.Frames(1);
  EXPECT_EQ(ranks, 0) << "yesterday's rank shown as today's";
  EXPECT_TRUE(world.log.Contains("Rank result = "));
}

// A page of an older version than one already seen holds yesterday's values.
TEST_F(LeaderboardServiceTest, PagesUpdateTheVersionAndAStalePageIsNotShown) {
  board->RequestLeaderboard(LeaderboardType::ThisWeek, 0, 10);  // no callbacks at all
  backend.Answer(backend.pages, 0, Page(9));
  world.Frames(1);
  EXPECT_EQ(board->statisticVersion[LeaderboardType::ThisWeek], 9);

  bool shown = false, failed = false;
  board->RequestLeaderboard(
      LeaderboardType::ThisWeek, 0, 10, [&](const std::vector<LeaderboardEntry>&) { shown = true; },
      [&] { failed = true; });
  backend.Answer(backend.pages, 0, Page(8, {{"P2", "old", 0, 99}}));
  world.Frames(1);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(failed) << "the asker must stop waiting";

  // A failure without an error callback changes nothing.
  board->RequestLeaderboard(LeaderboardType::ThisWeek, 0, 10);
  backend.Refuse(backend.pages, 0, {BackendErrorCode::ConnectionError, "down"});
  world.Frames(1);
  EXPECT_EQ(board->statisticVersion[LeaderboardType::ThisWeek], 9);
}

TEST_F(LeaderboardServiceTest, PlayerScoreHasThreeValuesAndZeroForAnOlderVersion) {
  board->SetupStatisticVersion(LeaderboardType::Today, 4);
  board->SetupStatisticVersion(LeaderboardType::ThisWeek, 2);
  std::vector<int> values;
  board->RequestPlayerScore([&](const std::vector<int>& v) { values = v; });
  ASSERT_EQ(backend.statistics.size(), 1u);
  EXPECT_EQ(backend.statistics[0].request.StatisticNames,
            (std::vector<std::string>{"score_daily", "score_weekly", "score"}));
  // Today's value is from day 3; no weekly value at all.
  backend.Answer(backend.statistics, 0, PlayerStatisticsResult{{{"score", 12, 0}, {"score_daily", 5, 3}}});
  world.Frames(1);
  EXPECT_EQ(values, (std::vector<int>{0, 0, 12}));
  EXPECT_EQ(board->userScoreVersion[LeaderboardType::Today], 0);
}

TEST_F(LeaderboardServiceTest, PostScoreSendsTheSameValueToAllThree) {
  board->PostScore(0);
  ASSERT_EQ(backend.posts.size(), 1u);
  const std::vector<StatisticUpdate>& stats = backend.posts[0].request.Statistics;
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_EQ(stats[0].StatisticName, "score");
  EXPECT_EQ(stats[1].StatisticName, "score_daily");
  EXPECT_EQ(stats[2].StatisticName, "score_weekly");
  for (const StatisticUpdate& s : stats) EXPECT_EQ(s.Value, 0);
  backend.Refuse(backend.posts, 0, {BackendErrorCode::ConnectionError, "down"});
  world.Frames(1);
  EXPECT_TRUE(world.log.Contains("NimboLeaderboard: pos score error "));
}

// Completed while signed out: kept, then at sign-in reported (with its stroke) before the
// score is posted, since a checking backend refuses a score above the shapes it saw.
TEST_F(LeaderboardServiceTest, CompletionsAreReportedBeforeTheScoreAndSurviveBeingSignedOut) {
  DataManager::CompleteShapeWithRewards(1, 1, {1, 2, 3});
  DataManager::CompleteShapeWithRewards(1, 1, {1, 2, 3});  // a repeat is not a first completion
  EXPECT_TRUE(backend.reports.empty());
  ASSERT_EQ(ScorePoster::Instance()->pending().size(), 1u);

  SignIn();
  AnswerPriming(1, 1, 0);
  ASSERT_EQ(backend.reports.size(), 1u);
  EXPECT_EQ(backend.reports[0].request.Stroke, (std::vector<int>{1, 2, 3}));
  backend.Answer(backend.reports, 0, ShapeCompletionResult{1});
  world.Frames(1);
  EXPECT_TRUE(ScorePoster::Instance()->pending().empty());
  // Compared with the backend's all-time value, then posted.
  ASSERT_EQ(backend.statistics.size(), 1u);
  backend.Answer(backend.statistics, 0, PlayerStatisticsResult{});
  world.Frames(1);
  ASSERT_EQ(backend.posts.size(), 1u);
  EXPECT_EQ(backend.posts[0].request.Statistics[0].Value, 1);

  // Signed in: a network failure keeps the report and posts nothing; the next completion
  // sends both, in order, then the score of two.
  backend.posts.clear();
  backend.order.clear();
  DataManager::CompleteShapeWithRewards(1, 2, {4, 5});
  backend.Refuse(backend.reports, 0, {BackendErrorCode::ConnectionError, "down"});
  world.Frames(1);
  EXPECT_TRUE(backend.posts.empty());
  DataManager::CompleteShapeWithRewards(1, 3, {6});
  for (int shape : {2, 3}) {
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_EQ(backend.reports[0].request.ShapeId, shape);
    backend.Answer(backend.reports, 0, ShapeCompletionResult{shape});
    world.Frames(1);
  }
  ASSERT_EQ(backend.posts.size(), 1u);
  EXPECT_EQ(backend.posts[0].request.Statistics[0].Value, 3);
  EXPECT_EQ(backend.order.back(), "UpdatePlayerStatistics");
}

TEST_F(LeaderboardServiceTest, SignInPostsNothingWhenTheBackendHasTheCount) {
  DataManager::Instance()->userData.CompletedShape(1, 1);
  SignIn();
  AnswerPriming(1, 1, 0);
  ASSERT_EQ(backend.statistics.size(), 1u);
  backend.Answer(backend.statistics, 0, PlayerStatisticsResult{{{"score", 1, 0}}});
  world.Frames(1);
  EXPECT_TRUE(backend.posts.empty());
}

// The embedded backend on a clock the test moves: at midnight today's board starts empty
// and the service takes the new version, while all time keeps its values.
TEST(LeaderboardDayChangeTest, TodayStartsEmptyAtMidnightWhileAllTimeKeeps) {
  constexpr int64_t kDay = 86'400'000;
  std::atomic<int64_t> now{20'000 * kDay + 3'600'000};  // 01:00 UTC
  test::World world;
  std::unique_ptr<BackendDatabase> db = BackendDatabase::OpenInMemory(now);
  test::SeedBoards(*db, 30, now, [](int i) { return 100 - i; });
  EmbeddedBackend embedded(world.engine.mainQueue(), std::move(db), {"unbroken", [&] { return now.load(); }});
  BackendClient client{embedded};
  CreateDataObjects(world.engine, UB_ASSET_DIR);
  CreateOnlineObjects(world.engine, client);
  NimboLeaderboard* board = NimboLeaderboard::Instance();
  auto settle = [&] {
    for (int i = 0; i < 5; ++i) embedded.WaitUntilIdle(), world.Frames(1);
  };
  settle();
  ASSERT_TRUE(NimboLogin::Instance()->isLoggedIn());
  auto firstPage = [&](LeaderboardType type) {
    std::vector<LeaderboardEntry> rows;
    board->RequestLeaderboard(type, 0, 24, [&](const std::vector<LeaderboardEntry>& r) { rows = r; });
    settle();
    return rows;
  };
  const int yesterday = board->statisticVersion[LeaderboardType::Today];
  EXPECT_EQ(firstPage(LeaderboardType::Today).size(), 24u);

  now += kDay - 1'800'000;  // 00:30 next day, within the session
  EXPECT_TRUE(firstPage(LeaderboardType::Today).empty());
  EXPECT_EQ(board->statisticVersion[LeaderboardType::Today], yesterday + 1);
  const std::vector<LeaderboardEntry> allTime = firstPage(LeaderboardType::AllTime);
  ASSERT_EQ(allTime.size(), 24u);
  EXPECT_EQ(allTime[0].StatValue, 100);
  EXPECT_EQ(allTime[0].DisplayName, "Player 0");
  std::vector<int> mine;
  board->RequestPlayerScore([&](const std::vector<int>& v) { mine = v; });
  settle();
  EXPECT_EQ(mine, (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace ub
