/*
 * Reads the master data and the level files from disk, then creates the data manager with its pack
 * loader and hands them the results. A file that cannot be read is logged and replaced with
 * something empty, so the objects are still made. The pack list decides which level files are
 * looked for, so without master data none are read.
 */
#include "scenes/data_objects.h"

#include <optional>
#include <string>

#include "core/master_data_reader.h"
#include "platform/engine.h"
#include "player/data_manager.h"

namespace ub {
namespace {

MasterData LoadMasterData(const std::filesystem::path& file) {
  std::string why;
  std::optional<std::string> text = ReadTextFile(file, &why);
  if (!text) {
    Log::Error("DataObjects: no master data at " + file.string() + " (" + why + "); the game has no packs");
    return {};
  }
  MasterDataReading reading = ReadMasterData(*text, file.string());
  // There are two grades of trouble: unreadable text yields no data at all, while single faults
  // are logged and the rest of the data is still used.
  if (!reading.readable) {
    Log::Error("DataObjects: the master data at " + file.string() + " is unreadable (" + reading.error +
               "); the game has no packs");
    return {};
  }
  for (const std::string& fault : reading.faults) Log::Error("DataObjects: " + fault);
  return std::move(reading.data);
}

std::vector<PackAssetPair> ReadPackAssets(const MasterData& data, const std::filesystem::path& levelDir) {
  std::vector<PackAssetPair> pairs;
  for (const PackData& pack : data.packDatas) {
    // Pack 3, for example, is looked for in pack_3.json under the level folder.
    const std::filesystem::path file = levelDir / ("pack_" + std::to_string(pack.packId) + ".json");
    std::string why;
    std::optional<std::string> text = ReadTextFile(file, &why);
    TextAssetRef asset = text ? MakeTextAsset(file.string(), std::move(*text)) : nullptr;
    // The pair is kept without an asset, so the pack reads as empty instead of borrowing
    // the first pack's shapes.
    if (!asset)
      Log::Error("DataObjects: no level asset for pack " + std::to_string(pack.packId) + " at " + file.string() +
                 " (" + why + ")");
    pairs.push_back({pack.packId, std::move(asset)});
  }
  return pairs;
}

}  // namespace

DataManager& CreateDataObjects(Engine& engine, const std::filesystem::path& assetDir, Scene* scene) {
  MasterData masterData = LoadMasterData(assetDir / "master_data.json");
  // Has to run before masterData is moved into the manager below, since it walks the pack list.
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
