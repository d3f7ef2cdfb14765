// Feeds arbitrary text to the progress-record reader, then lets the data manager start
// from it as the game does (load, mend or reset, save) and plays a little: packs unlock,
// shapes complete, the chest fills and pays, a hint is bought. Every record saved on the
// way must read back as it was, with nothing to mend.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/pack_data_loader.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "player/data_manager.h"
#include "player/user_data_json.h"

namespace ub {
namespace {

// A record the reader gives out keeps the promises of the progress model.
void CheckSound(const UserData& data) {
  UB_FUZZ_CHECK(data.coin >= 0 && data.chestLevel >= 0 && data.currentChestProgress >= 0);
  std::set<int32_t> packs;
  for (const PackState& state : data.listPacks) {
    UB_FUZZ_CHECK(packs.insert(state.packId).second);
    std::set<int32_t> shapes(state.listCompletedShape.begin(), state.listCompletedShape.end());
    UB_FUZZ_CHECK(shapes.size() == state.listCompletedShape.size());
  }
}

// What the store holds now reads back as the manager's record, with nothing to mend.
void CheckStored(const KeyValueStore& store, const UserData& data) {
  const UserDataReading stored = ReadUserData(store.GetString(DataManager::USER_DATA_KEY));
  UB_FUZZ_CHECK(stored.readable && stored.repairs.empty() && stored.userData == data);
}

std::string TriangleShapes(int packId) {
  std::string shapes;
  for (int i = 1; i <= 2; ++i)
    shapes += std::string(i > 1 ? "," : "") + R"({"packId":)" + std::to_string(packId) + R"(,"shapeId":)" +
              std::to_string(packId * 100 + i) +
              R"(,"vertices":[{"x":0,"y":1},{"x":1,"y":0},{"x":-1,"y":0}],)"
              R"("edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":0}]})";
  return R"({"name":"P","packId":)" + std::to_string(packId) + R"(,"shapeDatas":[)" + shapes + "]}";
}

// The data object of the game on `store`: three packs of two shapes, a chest of two levels.
DataManager& StartGame(fuzz::FuzzWorld& w) {
  Engine& engine = w.engine;
  engine.BeginBuild();
  GameObject& object = engine.CreateObject("DataManager");
  PackDataLoader& loader = object.AddComponent<PackDataLoader>();
  DataManager& manager = object.AddComponent<DataManager>();
  for (int id : {1, 2, 3}) {
    loader.packAssets.push_back({id, MakeTextAsset("pack.json", TriangleShapes(id))});
    manager.masterData.packDatas.push_back({"P", id, {}});
  }
  manager.masterData.bonusLevelCoins = {20, 30};
  manager.masterData.bonusLevelExps = {10, 15};
  manager.packLoader = loader;
  engine.EndBuild();  // the manager wakes and loads the record here
  return manager;
}

void Play(DataManager& manager) {
  DataManager::RefreshData();
  for (const PackState& state : std::vector<PackState>(manager.userData.listPacks)) {
    if (!state.canOpen()) continue;
    const ShapeData* shape = DataManager::GetFirstUncompletedShape(state.packId);
    if (!shape) continue;
    const bool first = !DataManager::IsShapeCompleted(state.packId, shape->shapeId);
    if (first) DataManager::ReceiveExp(DataManager::EXP_PER_NEW_SHAPE);
    if (DataManager::chestProgressPercent() == 1.f) {
      DataManager::ReceiveChestCoin(DataManager::chestCoin());
      DataManager::ChestLevelUp();
    }
    DataManager::CompleteShape(state.packId, shape->shapeId);
  }
  if (DataManager::hintAvailable()) UB_FUZZ_CHECK(DataManager::UseCoinToHint());
  DataManager::ReceiveRandomCoin(DataManager::randomBonusCoin());
  DataManager::RefreshData();
}

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const UserDataReading reading = ReadUserData(text);
  if (!reading.readable) {
    // Nothing half-read: a reason, and an empty record the game replaces with a new one.
    UB_FUZZ_CHECK(!reading.error.empty() && reading.userData == UserData{} && reading.repairs.empty());
  } else {
    CheckSound(reading.userData);
    // The stored form round-trips: written, it reads back the same with nothing to mend.
    const UserDataReading again = ReadUserData(WriteUserData(reading.userData));
    UB_FUZZ_CHECK(again.readable && again.repairs.empty() && again.userData == reading.userData);
  }

  MemoryStore store;
  if (!text.empty()) store.SetString(DataManager::USER_DATA_KEY, text);
  fuzz::FuzzWorld w(store);
  DataManager& manager = StartGame(w);
  if (!reading.readable) UB_FUZZ_CHECK(manager.userData == DataManager::NewUserData());
  CheckSound(manager.userData);
  // A record replaced or mended is kept as it was, under its own key.
  if (!text.empty() && (!reading.readable || !reading.repairs.empty()))
    UB_FUZZ_CHECK(!manager.lastBackupKey().empty() && store.GetString(manager.lastBackupKey()) == text);
  CheckStored(store, manager.userData);
  Play(manager);
  CheckSound(manager.userData);
  CheckStored(store, manager.userData);
  return 0;
}
