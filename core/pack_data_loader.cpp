#include "core/pack_data_loader.h"

#include "core/level_json.h"
#include "core/pack_asset_reader.h"

namespace ub {

TextAssetRef PackDataLoader::GetTextAsset(int packId) const {
  for (const PackAssetPair& pair : packAssets)
    if (pair.packId == packId) return pair.textAsset;
  return packAssets.empty() ? nullptr : packAssets.front().textAsset;
}

void PackDataLoader::Read(const TextAssetRef& asset) {
  curPackData = {};
  if (!asset) {
    Log::Error("PackDataLoader: no level asset is configured");
    return;
  }
  PackAssetReading reading = ReadPackAsset(asset->text, asset->name);
  for (const std::string& error : reading.errors) Log::Error("PackDataLoader: " + error);
  curPackData = std::move(reading.pack);
}

PackData PackDataLoader::LoadData(int packId) {
  Read(GetTextAsset(packId));
  return curPackData;
}

void PackDataLoader::LoadDebugAsset() { Read(debugAsset); }

void PackDataLoader::LogCurPackData() const { Log::Info("Cur PackData: " + DumpJson(ToJson(curPackData))); }

}  // namespace ub
