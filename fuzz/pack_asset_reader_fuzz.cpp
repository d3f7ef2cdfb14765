// Feeds arbitrary text to the level-asset reader, then plays what it kept as the game does:
// the data manager loads the pack, the game screen sets up each shape on its board, and a
// finger draws on it with the hint, undo and restart buttons in between (screen_play.h).
// Whatever the reader lets through must survive all of that.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/level_json.h"
#include "core/pack_asset_reader.h"
#include "core/pack_data_loader.h"
#include "core/shape_check.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/screen_play.h"
#include "game/game_screen_controller.h"
#include "menu/in_game_setup_data.h"
#include "player/data_manager.h"
#include "scenes/game_scene.h"

namespace ub {
namespace {

constexpr int kPackId = 1;
constexpr size_t kShapesPlayed = 3;  // enough to meet every kind of shape, cheap per input

// Made once: building the pictures costs more than a whole input. Everything an input
// touches is set up afresh for it (the pack, the progress, the game screen).
struct Game {
  MemoryStore store;
  fuzz::FuzzWorld w{store};
  PackDataLoader* loader = nullptr;
  DataManager* manager = nullptr;

  Game() {
    Engine& engine = w.engine;
    RegisterGameScene(engine);
    engine.BeginBuild();
    GameObject& object = engine.CreateObject("DataManager");
    loader = &object.AddComponent<PackDataLoader>();
    manager = &object.AddComponent<DataManager>();
    manager->packLoader = *loader;
    engine.EndBuild();
  }

  // The pack as the game gets it: from the data manager, which reads it on first use.
  const PackData& Load(std::string_view text) {
    loader->packAssets = {{kPackId, MakeTextAsset("fuzz.json", std::string(text))}};
    manager->masterData = {};
    manager->masterData.packDatas = {{"Fuzz", kPackId, {}}};
    manager->masterData.bonusLevelCoins = {20};
    manager->masterData.bonusLevelExps = {15};
    manager->ClearShapeDataOnMasterData();
    const PackData* pack = DataManager::GetPackData(kPackId);
    UB_FUZZ_CHECK(pack);
    return *pack;
  }

  GameScreenController& ShowScreen(int shapeId) {
    manager->userData = DataManager::NewUserData();
    w.engine.LoadScene(kGameScene);
    GameObject* root = w.engine.FindRoot(kGameScene);
    UB_FUZZ_CHECK(root);
    auto* controller = root->GetComponent<GameScreenController>();
    UB_FUZZ_CHECK(controller && controller->drawProcessor);
    controller->SetupData(InGameSetupData{kPackId, shapeId}.ToJson());
    w.Frames(2);
    return *controller;
  }
};

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PackAssetReading reading = ReadPackAsset(text, "fuzz.json");
  if (!reading.readable) {
    // Nothing half-read: an unreadable text gives an empty pack and a reason.
    UB_FUZZ_CHECK(reading.pack == PackData{} && !reading.errors.empty());
    return 0;
  }
  for (const ShapeData& shape : reading.pack.shapeDatas) UB_FUZZ_CHECK(IsWellFormed(shape));

  // What was kept is written in the stored form and reads back the same, without a fault
  // (but for the one of a pack left without shapes).
  const PackAssetReading again = ReadPackAsset(DumpJson(ToJson(reading.pack)), "again.json");
  UB_FUZZ_CHECK(again.readable && again.pack == reading.pack);
  UB_FUZZ_CHECK(again.errors.size() == (reading.pack.shapeDatas.empty() ? 1u : 0u));
  // The reader of packs inside other records holds shapes to the same rules.
  PackData nested;
  UB_FUZZ_CHECK(FromJson(ToJson(reading.pack), nested) && nested == reading.pack);

  static Game game;
  // The data manager serves the shapes the reader kept.
  const std::vector<ShapeData> shapes = game.Load(text).shapeDatas;
  UB_FUZZ_CHECK(shapes == reading.pack.shapeDatas);
  for (size_t i = 0; i < shapes.size() && i < kShapesPlayed; ++i)
    fuzz::PlayScreen(game.w, game.ShowScreen(shapes[i].shapeId));
  return 0;
}
