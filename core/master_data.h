#pragma once
// The game's configuration: the packs in unlock order, the chest tables and the prices.
#include <cstdint>
#include <vector>

#include "core/pack_data.h"

namespace ub {

struct MasterData {
  std::vector<PackData> packDatas;       // the first is open from the start
  std::vector<int32_t> bonusLevelCoins;  // coins paid by the chest, per 0-based level
  std::vector<int32_t> bonusLevelExps;   // experience that fills the chest, per level
  int32_t hintCost = 50;
  int32_t rewardedVideoCoin = 50;
  int32_t randomBonusCoin = 60;

  // Lookups that miss fall back to the first pack; nullptr only when there are no packs.
  // A pointer stays valid until packDatas itself grows (SetupPackData appending).
  PackData* GetDefaultPackData();
  PackData* GetPackData(int packId);
  const PackData* GetPackData(int packId) const;
  bool IsLoadedPack(int packId) const;
  // Replaces the entry with that id in place, or appends when there is none.
  void SetupPackData(int packId, PackData pPackData);
  ShapeData* GetDefaultShapeData();
  ShapeData* GetShapeData(int packId, int shapeId);
  // The shape after shapeId in its pack; nullptr (and an error line) after the last one.
  ShapeData* GetNextShapeOfShape(int packId, int shapeId);
  bool IsLastShapeOfPack(int packId, int shapeId) const;
  // A level outside the table reads its last entry; 0 when the table is empty.
  int GetChestLevelExp(int level) const;
  int GetChestLevelCoin(int level) const;

  bool operator==(const MasterData&) const = default;
};

}  // namespace ub
