/*
 * Changes the player's coins, chest and per-pack states as rewards and completions arrive. Pack
 * methods share one search of listPacks by id, and the sums share SaturatedAdd. Nothing is saved
 * here; DataManager does that after a change.
 */
#include "player/user_data.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ub {
namespace {

int32_t SaturatedAdd(int32_t a, int64_t b) {
  // The sum is made in 64 bits and then clamped, so 2147483640 plus 10 gives 2147483647.
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  return int32_t(std::clamp(int64_t(a) + b, lo, hi));
}

}  // namespace

int UserData::FindPackIndexInSavedList(int packId) const {
  for (size_t i = 0; i < listPacks.size(); ++i)
    if (listPacks[i].packId == packId) return int(i);
  return -1;
}

const PackState* UserData::GetPackState(int packId) const {
  int index = FindPackIndexInSavedList(packId);
  // The pointer goes into listPacks, so adding a pack can invalidate it.
  return index < 0 ? nullptr : &listPacks[size_t(index)];
}

PackState* UserData::GetPackState(int packId) {
  return const_cast<PackState*>(std::as_const(*this).GetPackState(packId));
}

void UserData::UnlockPack(int packId) {
  if (PackState* state = GetPackState(packId)) {
    state->isUnlocked = true;
    return;
  }
  listPacks.push_back({packId, true, {}});
}

bool UserData::IsPackUnlocked(int packId) const {
  const PackState* state = GetPackState(packId);
  return state && state->isUnlocked;
}

void UserData::CompletedShape(int packId, int shapeId) {
  if (PackState* state = GetPackState(packId)) state->CompleteShape(shapeId);
}

void UserData::ReceiveBonusCoin(int pCoin) { coin = SaturatedAdd(coin, pCoin); }

bool UserData::UseCoin(int pCoin) {
  if (coin < pCoin) return false;
  // Widening before the minus keeps the negation itself from overflowing at the lowest int.
  coin = SaturatedAdd(coin, -int64_t(pCoin));
  return true;
}

void UserData::ChestLevelUp() {
  chestLevel = SaturatedAdd(chestLevel, 1);
  currentChestProgress = 0;
}

void UserData::ReceivedExp(int pExp) { currentChestProgress = SaturatedAdd(currentChestProgress, pExp); }

}  // namespace ub
