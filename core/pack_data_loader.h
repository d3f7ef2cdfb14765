#pragma once
// Turns a pack's level asset into a PackData when the data manager first needs the pack.
#include <cstdint>
#include <vector>

#include "core/pack_data.h"
#include "platform/engine.h"

namespace ub {

struct PackAssetPair {
  int32_t packId = 0;
  TextAssetRef textAsset;
};

class PackDataLoader : public Component {
 public:
  std::vector<PackAssetPair> packAssets;
  PackData curPackData;  // the pack read last
  TextAssetRef debugAsset;
  int32_t debugPackId = 0;

  // Reads the asset of packId (or of the first pair when none matches). Faults are
  // logged; unplayable shapes are left out, and an unreadable asset gives an empty pack.
  PackData LoadData(int packId);

  // Developer commands.
  void LoadDebugPackId() { LoadData(debugPackId); }
  void LoadDebugAsset();
  void LogCurPackData() const;

 private:
  TextAssetRef GetTextAsset(int packId) const;
  void Read(const TextAssetRef& asset);
};

}  // namespace ub
