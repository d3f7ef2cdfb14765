// Feeds arbitrary text to the setup-record reader, then hands it to the game screen as a
// scene change does: whatever the text, the screen must settle on a shape the data manager
// really has (the one asked for, or the documented fallback) and be able to hint on it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/draw_processor.h"
#include "core/pack_data_loader.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "game/game_screen_controller.h"
#include "menu/in_game_setup_data.h"
#include "player/data_manager.h"
#include "scenes/game_scene.h"

namespace ub {
namespace {

std::string TriangleShapes(int packId) {
  std::string shapes;
  for (int i = 1; i <= 2; ++i)
    shapes += std::string(i > 1 ? "," : "") + R"({"packId":)" + std::to_string(packId) + R"(,"shapeId":)" +
              std::to_string(packId * 100 + i) +
              R"(,"vertices":[{"x":0,"y":100},{"x":100,"y":0},{"x":-100,"y":0}],)"
              R"("edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":0}]})";
  return R"({"name":"P","packId":)" + std::to_string(packId) + R"(,"shapeDatas":[)" + shapes + "]}";
}

// Made once; each input gets a fresh game screen and a new player's progress.
struct Game {
  MemoryStore store;
  fuzz::FuzzWorld w{store};
  DataManager* manager = nullptr;

  Game() {
    Engine& engine = w.engine;
    RegisterGameScene(engine);
    engine.BeginBuild();
    GameObject& object = engine.CreateObject("DataManager");
    PackDataLoader& loader = object.AddComponent<PackDataLoader>();
    manager = &object.AddComponent<DataManager>();
    for (int id : {1, 2, 3}) {
      loader.packAssets.push_back({id, MakeTextAsset("pack.json", TriangleShapes(id))});
      manager->masterData.packDatas.push_back({"P", id, {}});
    }
    manager->masterData.bonusLevelCoins = {20};
    manager->masterData.bonusLevelExps = {15};
    manager->packLoader = loader;
    engine.EndBuild();
  }
};

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<InGameSetupData> read = InGameSetupData::FromJson(text);
  // The stored form round-trips.
  if (read) {
    const std::optional<InGameSetupData> again = InGameSetupData::FromJson(read->ToJson());
    UB_FUZZ_CHECK(again && again->packId == read->packId && again->shapeId == read->shapeId);
  }

  static Game game;
  game.manager->userData = DataManager::NewUserData();
  game.w.engine.LoadScene(kGameScene);
  GameObject* root = game.w.engine.FindRoot(kGameScene);
  UB_FUZZ_CHECK(root);
  GameScreenController* screen = root->GetComponent<GameScreenController>();
  UB_FUZZ_CHECK(screen && screen->drawProcessor);
  screen->SetupData(text);
  game.w.Frames(2);

  // The screen plays a shape the game has, under the ids it reports.
  const ShapeData* shape = DataManager::GetShapeData(screen->setup.packId, screen->setup.shapeId);
  UB_FUZZ_CHECK(shape && shape->packId == screen->setup.packId && shape->shapeId == screen->setup.shapeId);
  UB_FUZZ_CHECK(screen->shapeData == *shape && screen->drawProcessor->shapeData == *shape);
  // Unreadable text, or zero ids, play the default record's shape.
  if (!read || read->packId == 0 || read->shapeId == 0) {
    const InGameSetupData fallback;
    UB_FUZZ_CHECK(*shape == *DataManager::GetShapeData(fallback.packId, fallback.shapeId));
  }
  screen->OnHintClick();
  game.w.Frames(3, 0.25);
  UB_FUZZ_CHECK(screen->drawProcessor->drawState == DrawState::Hinting);
  return 0;
}
