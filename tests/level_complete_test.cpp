#include <gtest/gtest.h>

#include "tests/game_screen_fixture.h"

namespace ub {
namespace {

class LevelCompleteTest : public test::GameScreenFixture {
 protected:
  // The player's state before the shape: chest progress, and whether 101 is done.
  void Prepare(int chestProgress, bool done101) {
    UserData& u = DataManager::Instance()->userData;
    u.currentChestProgress = chestProgress;
    if (done101) u.CompletedShape(1, 101);
    DataManager::Instance()->SaveUserData();
  }
  std::string SceneAfterClose() {
    world->Frames(40);
    if (world->engine.FindRoot(SceneConst::S0_MENU)) return "menu";
    return std::to_string(Processor().shapeData.shapeId);
  }
};

// The four cases, with what the completion saved before anything is seen; a bar past
// full (a chest table changed by an update) is full.
TEST_F(LevelCompleteTest, EachCaseShowsItsStepsAndPaysOnce) {
  struct Case {
    const char* name;
    int progress;
    bool done101;
    int shape;
    const char* log;
    int coinsSaved, levelSaved, progressSaved;
    bool chest, cup;
    const char* next;
  };
  const Case cases[] = {
      {"normal", 0, false, 101, "finish normal", 100, 1, 5, false, false, "102"},
      {"pack", 0, true, 102, "finish pack and not complete chest", 100, 1, 5, false, true, "menu"},
      {"chest", 5, false, 101, "complete chest and in processing pack", 130, 2, 0, true, false, "102"},
      {"both", 5, true, 102, "finish pack and complete chest", 130, 2, 0, true, true, "menu"},
      {"overshoot", 12, false, 101, "complete chest and in processing pack", 130, 2, 0, true, false, "102"},
      {"replay", 5, true, 101, "finish normal", 100, 1, 5, false, false, "102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saved.clear();
    Start();
    Prepare(c.progress, c.done101);
    Play(1, c.shape);
    Finish();
    EXPECT_EQ(DataManager::coin(), c.coinsSaved);
    EXPECT_EQ(DataManager::chestLevel(), c.levelSaved);
    EXPECT_EQ(DataManager::chestProgress(), c.progressSaved);
    InGameGameOver& over = GameOver();
    if (c.chest) {
      ASSERT_TRUE(WaitFor(over.claimBtn));
      EXPECT_EQ(over.top->chestLevel->text, "2");  // the level rose as the bar filled
      EXPECT_EQ(over.center->chestCoinText->text, "+30");
      Tap(*over.claimBtn);
      Tap(*over.claimBtn);
    }
    if (c.chest && !c.cup) {
      world->Frames(240);  // the count ends and closes the sequence
    } else {
      ASSERT_TRUE(WaitFor(over.playBtn));
      EXPECT_EQ(over.completedEffect->gameObject().activeSelf(), c.cup);
      Tap(*over.playBtn);
      Tap(*over.playBtn);
    }
    EXPECT_TRUE(world->log.Contains(c.log));
    EXPECT_EQ(SceneAfterClose(), c.next);
    EXPECT_EQ(DataManager::coin(), c.coinsSaved);
    Quit();
  }
}

// The chest's claim and its video pressed together, or twice, in one frame: one payout.
TEST_F(LevelCompleteTest, AChestPaysOnceWhateverIsPressedAndHowTheVideoEnds) {
  enum class Press { ClaimThenVideo, VideoThenClaim, VideoTwice, VideoFails, VideoGone, AnsweredAfterTheScreenWent };
  struct Case {
    Press press;
    int coins;
    int videoShows;
  };
  for (const Case& c : {Case{Press::ClaimThenVideo, 130, 0}, Case{Press::VideoThenClaim, 160, 1},
                        Case{Press::VideoTwice, 160, 1}, Case{Press::VideoFails, 130, 1},
                        Case{Press::VideoGone, 130, 0}, Case{Press::AnsweredAfterTheScreenWent, 160, 1}}) {
    SCOPED_TRACE(int(c.press));
    saved.clear();
    ads.videoAvailable = true;
    ads.videoShows = 0;
    Start();
    Prepare(5, false);
    Play(1, 101);
    Finish();
    InGameGameOver& over = GameOver();
    ASSERT_TRUE(WaitFor(over.claimTextBtn));
    switch (c.press) {
      case Press::ClaimThenVideo: over.OnClaimTextClick(); over.OnPlayRewardedVideoX2Click(); break;
      case Press::VideoThenClaim: over.OnPlayRewardedVideoX2Click(); over.OnClaimTextClick(); break;
      case Press::VideoTwice: over.OnPlayRewardedVideoX2Click(); over.OnPlayRewardedVideoX2Click(); break;
      case Press::VideoFails:
        over.OnPlayRewardedVideoX2Click();
        ads.OnRewardedVideoAdShowFailed.Raise({520, "no start"});
        break;
      case Press::VideoGone:  // the video went between the offer and the press
        ads.videoAvailable = false;
        over.OnPlayRewardedVideoX2Click();
        break;
      case Press::AnsweredAfterTheScreenWent:
        over.OnPlayRewardedVideoX2Click();
        Play(1, 102);
        VideoRewarded();
        world->Frames(10);
        EXPECT_EQ(DataManager::coin(), c.coins);  // the doubled share, still owed, once
        EXPECT_EQ(ads.videoShows, c.videoShows);
        Quit();
        continue;
    }
    if (c.press == Press::VideoThenClaim || c.press == Press::VideoTwice) {
      VideoRewarded();
      VideoRewarded();  // a second notice pays nothing more
    }
    EXPECT_EQ(ads.videoShows, c.videoShows);
    // The coins fly and the count ends: the sequence closes by itself.
    for (int i = 0; i < 300 && !over.isClosed(); ++i) world->Frames(1);
    ASSERT_TRUE(over.isClosed());
    EXPECT_EQ(DataManager::coin(), c.coins);
    EXPECT_EQ(over.center->coinStatus->numberText->text, std::to_string(c.coins));
    EXPECT_EQ(SceneAfterClose(), "102");
    Quit();
    Start();  // and it is what was saved
    EXPECT_EQ(DataManager::coin(), c.coins);
    Quit();
  }
}

// The bonus-coin video of a normal finish: once, also when it answers after the screen has
// gone; with no video, or a failed one, the sequence closes at once with nothing.
TEST_F(LevelCompleteTest, TheBonusVideoPaysOnceOrClosesAtOnce) {
  enum class End { Watched, WatchedTwice, Failed, NoVideo, LateAfterTheScreenWent };
  struct Case {
    End end;
    int coins;
  };
  for (const Case& c : {Case{End::Watched, 160}, Case{End::WatchedTwice, 160}, Case{End::Failed, 100},
                        Case{End::NoVideo, 100}, Case{End::LateAfterTheScreenWent, 160}}) {
    SCOPED_TRACE(int(c.end));
    saved.clear();
    ads.videoAvailable = true;
    Start();
    Finish();
    InGameGameOver& over = GameOver();
    world->Frames(60);  // the panel has popped in
    if (c.end == End::NoVideo) ads.videoAvailable = false;
    over.OnPlayRewardedVideoCoinClick();
    over.OnPlayRewardedVideoCoinClick();
    over.OnNothanksClick();
    switch (c.end) {
      case End::Watched: VideoRewarded(); break;
      case End::WatchedTwice: VideoRewarded(); VideoRewarded(); break;
      case End::Failed: ads.OnRewardedVideoAdShowFailed.Raise({520, "no start"}); break;
      case End::NoVideo: break;
      case End::LateAfterTheScreenWent:
        Play(1, 102);
        VideoRewarded();
        break;
    }
    if (c.end == End::NoVideo) {
      EXPECT_TRUE(over.isClosed());  // at once: nothing would ever answer
    }
    if (c.end == End::Failed) {
      world->Frames(5);  // the network's answer
      EXPECT_TRUE(over.isClosed());
    }
    if (c.end == End::Watched || c.end == End::WatchedTwice) {
      for (int i = 0; i < 300 && !over.isClosed(); ++i) world->Frames(1);
      EXPECT_EQ(over.center->coinStatus->numberText->text, std::to_string(c.coins));
    }
    world->Frames(20);
    EXPECT_EQ(DataManager::coin(), c.coins);
    if (c.end != End::LateAfterTheScreenWent) {
      EXPECT_EQ(SceneAfterClose(), "102");
    }
    Quit();
  }
}

}  // namespace
}  // namespace ub
