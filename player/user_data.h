#pragma once
// The player's progress: coins, the packs touched, and the chest.
#include <cstdint>
#include <vector>

#include "player/pack_state.h"

namespace ub {

struct UserData {
  int32_t coin = 0;
  std::vector<PackState> listPacks;  // at most one state per pack id
  int32_t chestLevel = 0;            // from 0; shown as chestLevel + 1
  int32_t currentChestProgress = 0;  // experience gathered in the current level

  // The first state of that pack; nullptr when the player has not touched it.
  PackState* GetPackState(int packId);
  const PackState* GetPackState(int packId) const;
  int FindPackIndexInSavedList(int packId) const;  // -1 when absent
  void UnlockPack(int packId);
  // Only the unlock flag counts, not completed shapes.
  bool IsPackUnlocked(int packId) const;
  // Recorded only in a pack that has a state.
  void CompletedShape(int packId, int shapeId);

  // The sums saturate at the int32 limits rather than wrap.
  void ReceiveBonusCoin(int pCoin);
  // False, and nothing taken, when the balance is below pCoin; the whole balance may go.
  bool UseCoin(int pCoin);
  // Surplus experience is dropped.
  void ChestLevelUp();
  void ReceivedExp(int pExp);

  bool operator==(const UserData&) const = default;
};

}  // namespace ub
