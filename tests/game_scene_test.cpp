#include <gtest/gtest.h>

#include "tests/game_screen_fixture.h"

namespace ub {
namespace {

using GameSceneTest = test::GameScreenFixture;

TEST_F(GameSceneTest, ACompletionIsSavedAtOnceAndTheSequenceLeadsToTheNextShapeOrTheMenu) {
  Start();
  EXPECT_EQ(Processor().shapeData.shapeId, 101);
  EXPECT_EQ(Screen().uiController->header->levelText->text, "One 1/2");
  Finish();
  EXPECT_EQ(Processor().drawState, DrawState::Finished);
  // Saved with the last edge, before the burst: nothing can leave the screen unrecorded.
  EXPECT_TRUE(DataManager::IsShapeCompleted(1, 101));
  EXPECT_EQ(DataManager::chestProgress(), 5);
  ASSERT_TRUE(WaitFor(GameOver().playBtn));
  EXPECT_FALSE(Screen().uiController->header->gameObject().activeSelf());  // the bars slid away
  Tap(*GameOver().playBtn);
  world->Frames(40);
  EXPECT_EQ(Processor().shapeData.shapeId, 102);

  // The last shape of the pack fills the chest exactly: it opens and pays, then the cup,
  // then the pack list.
  Finish();
  EXPECT_EQ(DataManager::chestLevel(), 2);
  EXPECT_EQ(DataManager::chestProgress(), 0);
  EXPECT_EQ(DataManager::coin(), 100 + 30);
  ASSERT_TRUE(WaitFor(GameOver().claimBtn));
  Tap(*GameOver().claimBtn);
  ASSERT_TRUE(WaitFor(GameOver().playBtn));
  EXPECT_TRUE(GameOver().completedEffect->gameObject().activeSelf());
  EXPECT_EQ(DataManager::coin(), 130);
  Tap(*GameOver().playBtn);
  world->Frames(40);
  EXPECT_NE(world->engine.FindRoot(SceneConst::S0_MENU), nullptr);
  EXPECT_TRUE(world->log.Contains("MenuScreen init data: {\"menuType\":0"));
}

TEST_F(GameSceneTest, HintsCostCoinsAndAreRefusedWithoutThem) {
  Start();
  GameScreenController& screen = Screen();
  Button& hint = *screen.uiController->footer->hintButton;
  Tap(hint);
  EXPECT_EQ(DataManager::coin(), 50);
  EXPECT_EQ(Processor().drawState, DrawState::Hinting);
  EXPECT_EQ(screen.uiController->header->coinStatus->numberText->text, "50");
  EXPECT_FALSE(hint.interactable());  // cooling down
  Tap(hint);
  EXPECT_EQ(DataManager::coin(), 50);
  world->Frames(80);
  EXPECT_TRUE(hint.interactable());
  Tap(hint);  // a second request fills the shown steps
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(Processor().drawState, DrawState::HintFilling);
  EXPECT_FALSE(hint.interactable());
  world->Frames(90);
  EXPECT_FALSE(hint.interactable());  // the cooldown ends, the coins still do not cover it
  const std::vector<int> chain = Processor().dotChain;
  screen.OnHintClick();  // no coins: nothing happens
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(Processor().dotChain, chain);
}

// A hint the board would not take (steps still filling, or the shape done) costs nothing.
TEST_F(GameSceneTest, AHintIsPaidOnlyWhenTheBoardTakesIt) {
  Start();
  GameScreenController& screen = Screen();
  DataManager::ReceiveRandomCoin(200);
  screen.OnHintClick();
  screen.OnHintClick();  // fills the shown steps
  ASSERT_EQ(Processor().drawState, DrawState::HintFilling);
  EXPECT_EQ(DataManager::coin(), 200);
  screen.OnHintClick();
  EXPECT_EQ(DataManager::coin(), 200);
  world->Frames(90);
  Finish();
  world->Frames(20);
  ASSERT_EQ(Processor().drawState, DrawState::Finished);
  screen.OnHintClick();
  EXPECT_EQ(DataManager::coin(), 200);
  EXPECT_FALSE(screen.uiController->footer->backToMenuButton->interactable());  // no leaving mid-burst
}

TEST_F(GameSceneTest, ProgressSurvivesQuittingAndRestarting) {
  Start();
  Tap(*Screen().uiController->footer->hintButton);
  Finish();
  world->Frames(30);  // killed during the burst
  Quit();

  Start();
  EXPECT_EQ(Processor().shapeData.shapeId, 102);  // the first shape not completed yet
  EXPECT_EQ(DataManager::coin(), 50);
  EXPECT_TRUE(DataManager::IsShapeCompleted(1, 101));
}

TEST_F(GameSceneTest, ABadSetupRecordPlaysTheFirstShape) {
  Start();
  // A shape its pack lacks, or a pack not open yet, could not be recorded truly.
  for (const char* setup : {"", "{", R"({"packId":0,"shapeId":102})", R"({"packId":1,"shapeId":0})",
                            R"({"packId":1,"shapeId":999})", R"({"packId":2,"shapeId":201})"}) {
    ShowGameScreen(world->engine, {});
    world->Frames(2);
    Screen().SetupData(setup);
    EXPECT_EQ(Screen().shapeData.shapeId, 101) << setup;
    EXPECT_EQ(Screen().setup.shapeId, 101) << setup;
  }
}

// The hand shows itself on the first game screen ever, for free, and never again: the
// key is stored at once, so leaving at once does not bring it back.
TEST_F(GameSceneTest, TheTutorialPlaysOnTheFirstScreenOnly) {
  savedInts.clear();
  Start();
  EXPECT_EQ(world->store.GetInt(GameScreenController::TUTORIAL_KEY), 1);
  world->Frames(40);
  EXPECT_EQ(Processor().drawState, DrawState::Hinting);
  EXPECT_EQ(DataManager::coin(), 100);
  Quit();

  Start();
  world->Frames(40);
  EXPECT_EQ(Processor().drawState, DrawState::WaitFirstStep);
  EXPECT_TRUE(world->log.Contains("Not first time"));
  Quit();

  // A player who starts drawing before the hand comes keeps the stroke.
  savedInts.clear();
  saved.clear();
  Start();
  world->device.Press(0, DotScreen(0));
  world->Frames(1);
  world->device.Move(0, DotScreen(1));
  world->Frames(40);
  EXPECT_EQ(Processor().drawState, DrawState::Drawing);
  EXPECT_EQ(Processor().dotChain.size(), 2u);
}

// During the completion burst neither the footer nor the device back leaves the screen, and
// a scene that goes anyway has recorded the shape and is not called when the burst ends.
TEST_F(GameSceneTest, NothingDuringTheBurstLosesTheCompletion) {
  Start();
  Finish();
  InGameFooter& footer = *Screen().uiController->footer;
  for (const Ref<Button>& b : {footer.backToMenuButton, footer.restartButton, footer.hintButton, footer.undoButton}) {
    EXPECT_FALSE(b->interactable());
    Tap(*b);
  }
  footer.OnBackClick();  // even a press the button would not pass
  world->device.PressBack();
  world->Frames(30);
  EXPECT_EQ(world->engine.FindRoot(SceneConst::S0_MENU), nullptr);
  EXPECT_EQ(Processor().drawState, DrawState::Finished);
  EXPECT_TRUE(DataManager::IsShapeCompleted(1, 101));
  EXPECT_EQ(DataManager::chestProgress(), 5);

  Play(1, 102);  // the scene goes mid-burst
  Finish();
  Play(1, 101);
  world->Frames(120);
  EXPECT_TRUE(DataManager::IsShapeCompleted(1, 102));
  EXPECT_EQ(DataManager::chestLevel(), 2);  // 10 experience: full once, paid once
  EXPECT_EQ(DataManager::coin(), 130);
  EXPECT_FALSE(GameOver().top->gameObject().activeSelf());
}

}  // namespace
}  // namespace ub
