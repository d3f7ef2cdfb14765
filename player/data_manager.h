#pragma once
// The one owner of the game's data for the whole run: the configured master data, with
// each pack's shapes read from its level asset on first use, and the player's progress,
// saved to the key-value store after every change. Everyone else goes through the statics.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/master_data.h"
#include "core/pack_data_loader.h"
#include "platform/engine.h"
#include "player/shape_completion.h"
#include "player/user_data.h"

namespace ub {

class DataManager : public SingleInstance<DataManager> {
 public:
  static inline const std::string USER_DATA_KEY = "USER_DATA_KEY";
  static constexpr int32_t NEW_PLAYER_COIN = 100;
  static constexpr int32_t NEW_PLAYER_PACK_ID = 1;
  static constexpr int32_t EXP_PER_NEW_SHAPE = 5;

  MasterData masterData;  // pack headers; shapes join as packs are loaded
  UserData userData;
  Ref<PackDataLoader> packLoader;
  // Raised (pack id, shape id, stroke) once a shape's first completion has been saved with
  // its rewards: the one place for what follows a first completion.
  Listeners<int, int, const std::vector<int>&> OnFirstCompletionListener;
  int32_t packIdDebug = 1;

  // An empty record with the first pack open and the starting coins.
  static UserData NewUserData();

  // --- Master data and packs (nullptr only when the master data has no packs) ---
  // Without loading shapes: names and ids for the menus.
  static const PackData* GetPackShortData(int packId);
  static PackData* GetPackData(int packId);
  static ShapeData* GetShapeData(int packId, int shapeId);
  static ShapeData* GetNextShapeOfShape(int packId, int shapeId);
  static bool IsLastShapeOfPack(int packId, int shapeId);
  // The first shape of the pack, in pack order, that the player has not completed;
  // nullptr when every shape is done.
  static ShapeData* GetFirstUncompletedShape(int packId);
  static int GetChestLevelExp(int pLevel);
  static int GetBonusLevelCoin(int pLevel);
  static int randomBonusCoin();
  static int hintCost();

  // --- Progress; every change is saved before returning ---
  static const PackState* GetPackState(int packId);
  static bool IsShapeCompleted(int packId, int shapeId);
  static void UnlockPack(int packId);
  static void CompleteShape(int packId, int shapeId);
  // The whole reward of a completion in one save, so a crash keeps all of it or none:
  // experience on a first completion, the chest level-up and its coins when the bar is
  // full or more, and the shape recorded. A first completion is then told, with the
  // stroke that solved it (dot ids in order), to OnFirstCompletionListener.
  static ShapeCompletion CompleteShapeWithRewards(int packId, int shapeId, const std::vector<int>& stroke = {});
  static void ReceiveChestCoin(int bonusCoin);
  static void ReceiveRewardedCoin();
  static void ReceiveRandomCoin(int nCoin);
  // Saves also when refused.
  static bool UseCoin(int pCoin);
  static bool UseCoinToHint();
  static void ChestLevelUp();
  static void ReceiveExp(int pExp);
  static int coin();
  static int chestLevel();  // as shown, from 1
  static int chestCoin();
  static int chestProgress();
  // 1 is full; 0 when the chest table is empty.
  static float chestProgressPercent();
  static bool hintAvailable();
  // The id of a pack unlocked now, or -1.
  static int RefreshData();

  // Opens the pack after the leading run of unlocked packs once the run's last pack is
  // complete; the id of the pack opened, or -1. Packs opened out of order do not extend
  // the run.
  int CheckUnlockNewPack();
  // Whether the pack is in the master data and its level asset gave at least one shape.
  bool IsPlayablePack(int packId);

  // --- Developer commands, never called in play ---
  // False when the store could not write it (the store logs why).
  bool SaveUserData();
  void LoadUserData();
  void PrintJsonData() const;
  void CompletedDebugPack();
  void ClearShapeDataOnMasterData();

  // Where the last unreadable or mended record was kept; empty when none was.
  const std::string& lastBackupKey() const { return lastBackupKey_; }

 protected:
  void Awake() override;

 private:
  void CheckPackLoaded(int packId);
  void KeepOriginal(const std::string& text);
  std::string FreeBackupKey() const;

  std::set<int32_t> packsRead_;  // read once per run, also when the asset gave nothing
  std::string lastBackupKey_;
};

}  // namespace ub
