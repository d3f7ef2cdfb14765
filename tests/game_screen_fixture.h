#pragma once
// The game on the headless device over a tiny level set. Pack 1: a triangle and a square;
// pack 2: a single edge. Chest of 10 experience paying 30, then 20 paying 40. Ads from a
// scripted network whose videos the test answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "core/complex_line_shape.h"
#include "core/hint_calculator.h"
#include "game/game_screen_controller.h"
#include "menu/game_load_manager.h"
#include "menu/scene_const.h"
#include "player/data_manager.h"
#include "scenes/analytics_objects.h"
#include "scenes/app_start.h"
#include "scenes/game_scene.h"
#include "tests/ads_world.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub::test {

inline constexpr const char* kTinyMaster = R"({"packDatas":[{"name":"One","packId":1},{"name":"Two","packId":2}],
  "bonusLevelCoins":[30,40],"bonusLevelExps":[10,20],"randomBonusCoin":60})";
inline constexpr const char* kTinyPack1 = R"({"name":"One","packId":1,"shapeDatas":[
  {"packId":1,"shapeId":101,"vertices":[{"x":-200,"y":-150},{"x":200,"y":-150},{"x":0,"y":150}],
   "edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":0}]},
  {"packId":1,"shapeId":102,"vertices":[{"x":-200,"y":-200},{"x":200,"y":-200},{"x":200,"y":200},{"x":-200,"y":200}],
   "edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":3},{"x":3,"y":0}]}]})";
inline constexpr const char* kTinyPack2 = R"({"name":"Two","packId":2,"shapeDatas":[
  {"packId":2,"shapeId":201,"vertices":[{"x":-200,"y":0},{"x":200,"y":0}],"edges":[{"x":0,"y":1}]}]})";

class GameScreenFixture : public ::testing::Test {
 protected:
  GameScreenFixture() {
    std::filesystem::create_directories(assets.Path() / "levels");
    std::ofstream(assets.Path() / "master_data.json") << kTinyMaster;
    std::ofstream(assets.Path() / "levels" / "pack_1.json") << kTinyPack1;
    std::ofstream(assets.Path() / "levels" / "pack_2.json") << kTinyPack2;
    ads.videoAvailable = false;
  }

  // A fresh run of the game on the same store, at its first screen.
  void Start(uint64_t seed = 1) {
    world = std::make_unique<World>(seed);
    for (const auto& [key, value] : saved) world->store.SetString(key, value);
    for (const auto& [key, value] : savedInts) world->store.SetInt(key, value);
    OutsideServices services;
    services.ads = &ads;
    StartGameOnGameScreen(world->engine, assets.Path(), nullptr, services);
    world->Frames(2);
  }
  // What a kill leaves: only what was saved.
  void Quit() {
    saved = {{DataManager::USER_DATA_KEY, world->store.GetString(DataManager::USER_DATA_KEY)}};
    savedInts = {{GameScreenController::TUTORIAL_KEY, world->store.GetInt(GameScreenController::TUTORIAL_KEY)}};
    world.reset();
  }
  // A new game screen with this shape, once its fade-free load is done.
  void Play(int packId, int shapeId) {
    ShowGameScreen(world->engine, {packId, shapeId});
    world->Frames(2);
  }
  GameScreenController& Screen() { return *world->engine.FindRoot(kGameScene)->GetComponent<GameScreenController>(); }
  InGameGameOver& GameOver() { return *Screen().uiController->gameOver; }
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
  bool Shown(const Ref<Button>& b) { return b.Get() && b->gameObject().activeInHierarchy(); }
  // Advances until the button has popped in; false after `seconds`.
  bool WaitFor(const Ref<Button>& b, double seconds = 10) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (Shown(b) && b->transform().localScale().x > 0.99f) return true;
      world->Frames(1);
    }
    return false;
  }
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
  void VideoRewarded() {
    ads.OnRewardedVideoAdRewarded.Raise({"p", "Coins", 1});
    ads.OnRewardedVideoAdClosed.Raise();
    world->Frames(1);
  }

  TempFolder assets{"game-screen"};
  ScriptedAdsSdk ads;
  std::map<std::string, std::string> saved;
  // The tutorial already seen, unless a test says otherwise.
  std::map<std::string, int> savedInts{{GameScreenController::TUTORIAL_KEY, 1}};
  std::unique_ptr<World> world;
};

}  // namespace ub::test
