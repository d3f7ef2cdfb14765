#include "core/master_data.h"

#include <string>
#include <utility>

#include "platform/engine.h"

namespace ub {
namespace {

int TableEntry(const std::vector<int32_t>& table, int level) {
  if (table.empty()) return 0;  // a configuration fault; no chest can be filled from it
  if (level < 0 || level >= int(table.size())) return table.back();
  return table[size_t(level)];
}

}  // namespace

PackData* MasterData::GetDefaultPackData() { return packDatas.empty() ? nullptr : &packDatas.front(); }

const PackData* MasterData::GetPackData(int packId) const {
  if (packDatas.empty()) return nullptr;
  for (const PackData& pack : packDatas)
    if (pack.packId == packId) return &pack;
  return &packDatas.front();
}

PackData* MasterData::GetPackData(int packId) {
  return const_cast<PackData*>(std::as_const(*this).GetPackData(packId));
}

bool MasterData::IsLoadedPack(int packId) const {
  const PackData* pack = GetPackData(packId);
  return pack && pack->nShape() > 0;
}

void MasterData::SetupPackData(int packId, PackData pPackData) {
  for (PackData& pack : packDatas) {
    if (pack.packId == packId) {
      pack = std::move(pPackData);
      return;
    }
  }
  packDatas.push_back(std::move(pPackData));
}

ShapeData* MasterData::GetDefaultShapeData() {
  PackData* pack = GetDefaultPackData();
  return pack && !pack->shapeDatas.empty() ? &pack->shapeDatas.front() : nullptr;
}

ShapeData* MasterData::GetShapeData(int packId, int shapeId) {
  PackData* pack = GetPackData(packId);
  return pack ? pack->GetShapeData(shapeId) : nullptr;
}

ShapeData* MasterData::GetNextShapeOfShape(int packId, int shapeId) {
  PackData* pack = GetPackData(packId);
  if (pack) {
    int order = pack->GetShapeOrder(shapeId);  // 1-based, so it indexes the successor
    if (order > 0 && order < pack->nShape()) return &pack->shapeDatas[size_t(order)];
  }
  Log::Error("Not exist shape after shape " + std::to_string(shapeId) + "of pack " + (pack ? pack->name : ""));
  return nullptr;
}

bool MasterData::IsLastShapeOfPack(int packId, int shapeId) const {
  const PackData* pack = GetPackData(packId);
  return pack && !pack->shapeDatas.empty() && pack->shapeDatas.back().shapeId == shapeId;
}

int MasterData::GetChestLevelExp(int level) const { return TableEntry(bonusLevelExps, level); }

int MasterData::GetChestLevelCoin(int level) const { return TableEntry(bonusLevelCoins, level); }

}  // namespace ub
