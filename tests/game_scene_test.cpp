#include <gtest/gtest.h>

#include <fstream>

#include "core/complex_line_shape.h"
#include "core/hint_calculator.h"
#include "game/game_screen_controller.h"
#include "framework/audio_manager.h"
#include "player/data_manager.h"
#include "scenes/app_start.h"
#include "scenes/game_scene.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

// Pack 1: a triangle and a square; pack 2: a single edge. Chest of 10 experience.
constexpr const char* kMaster = R"({"packDatas":[{"name":"One","packId":1},{"name":"Two","packId":2}],
  "bonusLevelCoins":[30,40],"bonusLevelExps":[10,20]})";
constexpr const char* kPack1 = R"({"name":"One","packId":1,"shapeDatas":[
  {"packId":1,"shapeId":101,"vertices":[{"x":-200,"y":-150},{"x":200,"y":-150},{"x":0,"y":150}],
   "edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":0}]},
  {"packId":1,"shapeId":102,"vertices":[{"x":-200,"y":-200},{"x":200,"y":-200},{"x":200,"y":200},{"x":-200,"y":200}],
   "edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":3},{"x":3,"y":0}]}]})";
constexpr const char* kPack2 = R"({"name":"Two","packId":2,"shapeDatas":[
  {"packId":2,"shapeId":201,"vertices":[{"x":-200,"y":0},{"x":200,"y":0}],"edges":[{"x":0,"y":1}]}]})";

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    std::filesystem::create_directories(assets.Path() / "levels");
    std::ofstream(assets.Path() / "master_data.json") << kMaster;
    std::ofstream(assets.Path() / "levels" / "pack_1.json") << kPack1;
    std::ofstream(assets.Path() / "levels" / "pack_2.json") << kPack2;
  }

  // A fresh run of the game on the same store, at its first screen.
  void Start() {
    world = std::make_unique<test::World>();
    for (const auto& [key, value] : saved) world->store.SetString(key, value);
    StartGameOnGameScreen(world->engine, assets.Path());
    world->Frames(2);
  }
  void Quit() {
    saved = {{DataManager::USER_DATA_KEY, world->store.GetString(DataManager::USER_DATA_KEY)}};
    world.reset();
  }
  GameScreenController& Screen() {
    return *world->engine.FindRoot(kGameScene)->GetComponent<GameScreenController>();
  }
  DrawProcessor& Processor() { return *Screen().drawProcessor; }
  Vec2 DotScreen(int dot) {
    ComplexLineShape& board = *Processor().shape;
    return board.dotRoot->transform().TransformPoint(board.DotPos(dot));
  }
  Vec2 Centre(Component& c) {
    Vec2 corners[4];
    c.rectTransform().GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  void Tap(Component& c) { world->Tap(Centre(c)); }
  // Draws the rest of a solution through pointer input.
  void Finish() {
    HintCalculator calculator;
    calculator.SetupShape(Processor().shapeData);
    std::vector<int> path;
    ASSERT_TRUE(calculator.CanGoByChain(Processor().dotChain, path));
    const size_t from = Processor().dotChain.empty() ? 0 : Processor().dotChain.size() - 1;
    world->device.Press(0, DotScreen(path[from]));
    world->Frames(1);
    for (size_t i = from + 1; i < path.size(); ++i) {
      for (int k = 1; k <= 20; ++k) {
        world->device.Move(0, Vec2::Lerp(DotScreen(path[i - 1]), DotScreen(path[i]), k / 20.f));
        world->Frames(1);
      }
    }
    world->device.Release(0, DotScreen(path.back()));
    world->Frames(1);
  }

  test::TempFolder assets{"game-scene"};
  std::map<std::string, std::string> saved;
  std::unique_ptr<test::World> world;
};

TEST_F(GameSceneTest, ACompletedShapeIsRecordedAndTheNextOneLoads) {
  Start();
  EXPECT_EQ(Processor().shapeData.shapeId, 101);
  EXPECT_EQ(Screen().uiController->header->levelText->text, "One 1/2");
  Finish();
  EXPECT_EQ(Processor().drawState, DrawState::Finished);
  EXPECT_FALSE(DataManager::IsShapeCompleted(1, 101));  // recorded when the burst ends
  world->Frames(110);  // the burst, then the change behind its fades
  EXPECT_TRUE(DataManager::IsShapeCompleted(1, 101));
  EXPECT_EQ(DataManager::chestProgress(), 5);
  EXPECT_EQ(Processor().shapeData.shapeId, 102);

  // The last shape of the pack fills the chest exactly: it opens and pays.
  Finish();
  world->Frames(110);  // the burst, then the change behind its fades
  EXPECT_EQ(DataManager::chestLevel(), 2);
  EXPECT_EQ(DataManager::chestProgress(), 0);
  EXPECT_EQ(DataManager::coin(), 100 + 30);
  EXPECT_EQ(Processor().shapeData.shapeId, 201);  // pack 2 opened and comes next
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
  world->Frames(110);  // the burst, then the change behind its fades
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

}  // namespace
}  // namespace ub
