#include "scenes/data_objects.h"

#include <optional>
#include <string>

#include "core/level_json.h"
#include "platform/engine.h"
#include "player/data_manager.h"

namespace ub {
namespace {

MasterData ReadMasterData(const std::filesystem::path& file) {
  std::optional<std::string> text = ReadTextFile(file);
  if (!text) {
    Log::Error("DataObjects: no master data at " + file.string() + "; the game has no packs");
    return {};
  }
  MasterData data;
  std::optional<Json> j = ParseJson(*text);
  if (!j || !j->is_object() || !FromJson(*j, data)) {
    Log::Error("DataObjects: the master data at " + file.string() + " is unreadable; the game has no packs");
    return {};
  }
  if (data.packDatas.empty()) Log::Error("DataObjects: the master data at " + file.string() + " lists no pack");
  return data;
}

std::vector<PackAssetPair> ReadPackAssets(const MasterData& data, const std::filesystem::path& levelDir) {
  std::vector<PackAssetPair> pairs;
  for (const PackData& pack : data.packDatas) {
    const std::filesystem::path file = levelDir / ("pack_" + std::to_string(pack.packId) + ".json");
    TextAssetRef asset = LoadTextAsset(file);
    // The pair is kept without an asset, so the pack reads as empty instead of borrowing
    // the first pack's shapes.
    if (!asset)
      Log::Error("DataObjects: no level asset for pack " + std::to_string(pack.packId) + " at " + file.string());
    pairs.push_back({pack.packId, std::move(asset)});
  }
  return pairs;
}

}  // namespace

DataManager& CreateDataObjects(Engine& engine, const std::filesystem::path& assetDir, Scene* scene) {
  MasterData masterData = ReadMasterData(assetDir / "master_data.json");
  std::vector<PackAssetPair> packAssets = ReadPackAssets(masterData, assetDir / "levels");

  engine.BeginBuild();  // wired before the manager wakes and loads the progress record
  GameObject& object = engine.CreateObject("DataManager", scene);
  PackDataLoader& loader = object.AddComponent<PackDataLoader>();
  loader.packAssets = std::move(packAssets);
  DataManager& manager = object.AddComponent<DataManager>();
  manager.masterData = std::move(masterData);
  manager.packLoader = loader;
  engine.EndBuild();
  return manager;
}

}  // namespace ub
