// Writes arbitrary bytes as the master data of an asset folder and starts the game from it
// as the app does: the data objects read it (and the level assets of the packs it lists),
// the first game screen opens and is played (screen_play.h), and the data manager's pack
// and chest lookups are asked about every pack. Unreadable master data leaves the game
// with no packs, never half a configuration.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/level_json.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/screen_play.h"
#include "game/game_screen_controller.h"
#include "player/data_manager.h"
#include "scenes/app_start.h"
#include "scenes/game_scene.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPacksAsked = 8;

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string TriangleShapes(int packId) {
  std::string shapes;
  for (int i = 1; i <= 2; ++i)
    shapes += std::string(i > 1 ? "," : "") + R"({"packId":)" + std::to_string(packId) + R"(,"shapeId":)" +
              std::to_string(packId * 100 + i) +
              R"(,"vertices":[{"x":0,"y":100},{"x":100,"y":0},{"x":-100,"y":0}],)"
              R"("edges":[{"x":0,"y":1},{"x":1,"y":2}],"repeatEdges":[{"x":2,"y":0}]})";
  return R"({"name":"P","packId":)" + std::to_string(packId) + R"(,"shapeDatas":[)" + shapes + "]}";
}

// Made once: an engine and an asset folder with level assets for packs 1 and 2. Each input
// replaces the master data file and starts the game again on it.
struct App {
  MemoryStore store;
  fuzz::FuzzWorld w{store};
  fs::path assets = fs::temp_directory_path() / ("ub-master-fuzz-" + std::to_string(getpid()));

  App() {
    fs::create_directories(assets / "levels");
    for (int id : {1, 2}) Write(assets / "levels" / ("pack_" + std::to_string(id) + ".json"), TriangleShapes(id));
  }
  ~App() {
    std::error_code ignored;
    fs::remove_all(assets, ignored);
  }

  void Start(const std::string& masterData) {
    if (DataManager* old = DataManager::Instance()) {
      w.engine.Destroy(old->gameObject());
      w.Frames(1);
    }
    store.DeleteAll();  // a new player every time
    Write(assets / "master_data.json", masterData);
    StartGameOnGameScreen(w.engine, assets);
    w.Frames(2);  // the first game screen loads
  }
};

// The lookups the menus and the game screen make, on every pack the master data lists.
void AskAboutPacks(const MasterData& master) {
  DataManager::RefreshData();
  for (size_t i = 0; i < master.packDatas.size() && i < kPacksAsked; ++i) {
    const int packId = master.packDatas[i].packId;
    UB_FUZZ_CHECK(DataManager::GetPackShortData(packId));
    const PackData* pack = DataManager::GetPackData(packId);
    UB_FUZZ_CHECK(pack);
    for (const ShapeData& shape : std::vector<ShapeData>(pack->shapeDatas)) {
      if (!DataManager::IsLastShapeOfPack(packId, shape.shapeId))
        UB_FUZZ_CHECK(DataManager::GetNextShapeOfShape(packId, shape.shapeId));
    }
    (void)DataManager::GetFirstUncompletedShape(packId);
    DataManager::UnlockPack(packId);
    DataManager::RefreshData();
  }
  (void)DataManager::chestCoin();
  (void)DataManager::chestProgressPercent();
  (void)DataManager::hintAvailable();
  DataManager::ReceiveExp(5);
  DataManager::ChestLevelUp();
  DataManager::ReceiveChestCoin(DataManager::chestCoin());
}

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<Json> j = ParseJson(text);
  MasterData read;
  const bool readable = j && j->is_object() && FromJson(*j, read);
  if (readable) {
    // The stored form round-trips.
    MasterData again;
    std::optional<Json> back = ParseJson(DumpJson(ToJson(read)));
    UB_FUZZ_CHECK(back && FromJson(*back, again) && again == read);
  }

  static App app;
  app.Start(text);
  DataManager* manager = DataManager::Instance();
  UB_FUZZ_CHECK(manager);
  if (!readable) UB_FUZZ_CHECK(manager->masterData.packDatas.empty());
  const MasterData master = manager->masterData;

  GameObject* root = app.w.engine.FindRoot(kGameScene);
  UB_FUZZ_CHECK(root);
  GameScreenController* screen = root->GetComponent<GameScreenController>();
  UB_FUZZ_CHECK(screen && screen->drawProcessor);
  if (DataManager::GetShapeData(screen->setup.packId, screen->setup.shapeId)) fuzz::PlayScreen(app.w, *screen);
  AskAboutPacks(master);
  return 0;
}
