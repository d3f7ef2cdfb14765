// The board screen against a backend whose answers the test releases: a page of an
// earlier opening or of another board never lands in the list shown, one page of a board
// is asked at a time, and rows are reused as the list pages.
#include <gtest/gtest.h>

#include "online/backend_client.h"
#include "online/nimbo_leaderboard.h"
#include "online/nimbo_leaderboard_ui.h"
#include "scenes/leaderboard_screen.h"
#include "scenes/online_objects.h"
#include "tests/board_script_backend.h"
#include "tests/world.h"

namespace ub {
namespace {

std::vector<LeaderboardEntry> Rows(int from, int count) {
  std::vector<LeaderboardEntry> rows;
  for (int i = from; i < from + count; ++i) rows.push_back({"p" + std::to_string(i), "Player " + std::to_string(i), i, 1000 - i});
  return rows;
}

class LeaderboardScreenTest : public testing::Test {
 protected:
  LeaderboardScreenTest() {
    CreateOnlineObjects(world.engine, client);
    screen = &CreateLeaderboardScreen(world.engine, &client);
    ui = screen->GetComponent<NimboLeaderboardUI>();
    // A named player: the name dialog stays shut.
    LoginResult login;
    login.SessionTicket = "ticket";
    login.PlayerId = "me";
    login.InfoResultPayload = LoginInfoPayload{AccountRecord{"me", 1, TitleInfoRecord{"Me", 1}}};
    world.Frames(1);
    backend.Succeed(0, login);
    world.Frames(1);
    backend.pages.clear();  // the sign-in's version requests
  }
  void Open() {
    screen->SetActive(true);
    world.Frames(1);
  }
  void AnswerPage(size_t i, std::vector<LeaderboardEntry> rows) {
    backend.Answer(backend.pages, i, LeaderboardResult{std::move(rows), 3});
    world.Frames(1);
  }

  test::World world;
  test::BoardScriptBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  GameObject* screen = nullptr;
  NimboLeaderboardUI* ui = nullptr;
};

TEST_F(LeaderboardScreenTest, APageOfAnEarlierOpeningOrAnotherBoardIsDropped) {
  Open();
  ASSERT_EQ(backend.pages.size(), 1u);
  ui->OnCloseLeaderboardClick();
  Open();
  ASSERT_EQ(backend.pages.size(), 2u) << "a new opening loads from the first page";
  AnswerPage(0, Rows(50, 24));  // the first opening's, late
  EXPECT_TRUE(ui->todayData.empty()) << "an earlier opening's page landed in the fresh list";
  AnswerPage(0, Rows(0, 24));
  ASSERT_EQ(ui->todayData.size(), 24u);
  EXPECT_EQ(ui->scroller->mData.front().Position, 0);

  // All time asked, then today chosen again before it answers.
  ui->dropDown->SetValue(int(LeaderboardType::AllTime));
  ASSERT_EQ(backend.pages.size(), 1u);
  EXPECT_EQ(backend.pages[0].request.StatisticName, "score");
  ui->dropDown->SetValue(int(LeaderboardType::Today));
  AnswerPage(0, Rows(0, 24));
  EXPECT_TRUE(ui->allTimeData.empty());
  EXPECT_EQ(ui->scroller->mData.size(), 24u) << "the today list was replaced";
}

TEST_F(LeaderboardScreenTest, PagesOnceAtATimeAndReusesItsRows) {
  Open();
  AnswerPage(0, Rows(0, 24));
  NimboLeaderboardScroller& scroller = *ui->scroller;
  EXPECT_GT(scroller.listCell.size(), 0u);
  EXPECT_LT(scroller.listCell.size(), 21u) << "rows made for entries far out of view";
  ui->LoadMoreData();
  ui->LoadMoreData();  // the bottom reached again while the page is awaited
  ASSERT_EQ(backend.pages.size(), 1u);
  EXPECT_EQ(backend.pages[0].request.StartPosition, 24);
  AnswerPage(0, Rows(24, 24));
  ASSERT_EQ(ui->todayData.size(), 48u);
  // Scrolled to the far end of the list: the same handful of rows shows the last entries.
  ScrollRect& scroll = *scroller.scrollRect;
  scroll.SetVerticalNormalizedPosition(0);
  world.Frames(2);
  // A viewport's worth of rows and the margins, whatever the length of the list.
  EXPECT_LE(scroller.listCell.size(), 14u);
  EXPECT_EQ(scroller.inview_maxId, 47);
  // The own entry is marked; a page repeating a player replaces it in place.
  ui->LoadMoreData();
  AnswerPage(0, {{"p30", "Renamed", 30, 970}, {"me", "Me", 48, 5}});
  ASSERT_EQ(ui->todayData.size(), 49u);
  EXPECT_EQ(ui->todayData[30].DisplayName, "Renamed");
  EXPECT_EQ(ui->todayData[48].DisplayName, "Me: Me");
}

TEST_F(LeaderboardScreenTest, RowsShowNamesScoresAndRanksAsPlayersRead) {
  NimboLeaderboardUICell& medal = *ui->scroller->topThreeCells[0];
  NimboLeaderboardUICell& own = *ui->playerCell;
  struct Case {
    std::string name, id;
    bool medal;
    std::string shown;
  };
  for (const Case& c : {Case{"", "ab12", false, "NoName_ab..."}, {"", "x", false, "NoName_x..."},
                        {"Fifteen chars!!", "p", true, "Fifteen cha..."}, {"Fifteen chars!!", "p", false, "Fifteen chars!!"},
                        {"Zoë Ångström-Éa", "p", true, "Zoë Ångströ..."}, {"<b>bold</b>", "p", false, "<b>bold</b>"}}) {
    medal.isMedal = c.medal;
    medal.SetupData({c.id, c.name, 0, 1234567});
    EXPECT_EQ(medal.nameText->text, c.shown) << c.name;
  }
  EXPECT_EQ(medal.scoreText->text, "1,234,567");
  EXPECT_EQ(medal.positionText->text, "1");
  own.SetupScore(0, -1);
  EXPECT_EQ(own.positionText->text, "***");
  EXPECT_EQ(FormatScore(-1000), "-1,000");
}

}  // namespace
}  // namespace ub
