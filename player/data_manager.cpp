/*
 * Answers the game's questions about packs, shapes, coins and the chest from two records, the
 * configured master data and the player's progress, and writes the progress back after changes.
 * Awake claims the single instance and loads the stored record; the static methods then reach that
 * instance through Live and fall back to a neutral value when there is none. Shape lookups first
 * pass through CheckPackLoaded, which fills a pack from its level asset on first use. Simple
 * changes to progress run through ChangeUserData, which ends in SaveUserData.
 */
#include "player/data_manager.h"

#include <cstdio>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/level_json.h"
#include "player/user_data_json.h"

namespace ub {
namespace {

DataManager* Live() {
  DataManager* manager = DataManager::Instance();
  if (!manager) Log::Error("DataManager: no instance");
  return manager;
}

// Applies a change to the record of the live manager and saves it at once.
template <class Change>
auto ChangeUserData(Change change) {
  DataManager* manager = Live();
  using Result = decltype(change(std::declval<UserData&>()));
  // A void change has no result to hold in a variable, so it takes its own branch; for the others
  // Result{} is the answer without a manager, which makes UseCoin return false.
  if constexpr (std::is_void_v<Result>) {
    if (!manager) return;
    change(manager->userData);
    manager->SaveUserData();
  } else {
    if (!manager) return Result{};
    Result result = change(manager->userData);
    manager->SaveUserData();
    return result;
  }
}

// Zero-padded fields of fixed width make later stamps sort after earlier ones as text.
std::string Stamp(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

}  // namespace

UserData DataManager::NewUserData() {
  UserData data;
  data.UnlockPack(NEW_PLAYER_PACK_ID);
  data.coin = NEW_PLAYER_COIN;
  return data;
}

void DataManager::Awake() {
  // An object that fails to become the instance must not go on: LoadUserData can write to the
  // store as well as read it.
  if (!ClaimInstance(true)) return;
  LoadUserData();
}

// --- Master data and packs ---

void DataManager::CheckPackLoaded(int packId) {
  // A pack the master data does not list is served by its first pack, so load that one;
  // loading under the unknown id would add a pack the menus never configured.
  const PackData* entry = masterData.GetPackData(packId);
  if (!entry) return;
  const int32_t id = entry->packId;
  if (masterData.IsLoadedPack(id) || packsRead_.contains(id)) return;
  packsRead_.insert(id);  // a broken asset is reported once, not on every lookup
  // The id is already marked as read, so packLoader has to be set before the first lookup; setting
  // it later brings no retry until ClearShapeDataOnMasterData empties the set.
  if (!packLoader) {
    Log::Error("DataManager: no pack loader, so pack " + std::to_string(id) + " has no shapes");
    return;
  }
  PackData pack = packLoader->LoadData(id);
  if (pack.nShape() == 0) {
    Log::Error("DataManager: pack " + std::to_string(id) + " has no playable shape");
    return;
  }
  if (pack.packId != id) {
    Log::Error("DataManager: the level asset of pack " + std::to_string(id) + " says pack " +
               std::to_string(pack.packId) + "; its shapes are used as pack " + std::to_string(id));
    // Lookups go by the master data's id, so the asset's own id gives way to it.
    pack.packId = id;
  }
  masterData.SetupPackData(id, std::move(pack));
}

const PackData* DataManager::GetPackShortData(int packId) {
  DataManager* m = Live();
  return m ? m->masterData.GetPackData(packId) : nullptr;
}

PackData* DataManager::GetPackData(int packId) {
  DataManager* m = Live();
  if (!m) return nullptr;
  m->CheckPackLoaded(packId);
  return m->masterData.GetPackData(packId);
}

ShapeData* DataManager::GetShapeData(int packId, int shapeId) {
  DataManager* m = Live();
  if (!m) return nullptr;
  m->CheckPackLoaded(packId);
  return m->masterData.GetShapeData(packId, shapeId);
}

ShapeData* DataManager::GetNextShapeOfShape(int packId, int shapeId) {
  DataManager* m = Live();
  if (!m) return nullptr;
  m->CheckPackLoaded(packId);
  return m->masterData.GetNextShapeOfShape(packId, shapeId);
}

bool DataManager::IsLastShapeOfPack(int packId, int shapeId) {
  DataManager* m = Live();
  if (!m) return false;
  m->CheckPackLoaded(packId);
  return m->masterData.IsLastShapeOfPack(packId, shapeId);
}

ShapeData* DataManager::GetFirstUncompletedShape(int packId) {
  PackData* pack = GetPackData(packId);
  if (!pack) return nullptr;
  // The state is looked up by the id of the pack actually found, which for an unlisted packId is
  // the first pack's. Instance() cannot be null here, since GetPackData has returned a pack.
  const PackState* state = Instance()->userData.GetPackState(pack->packId);
  for (ShapeData& shape : pack->shapeDatas)
    if (!state || !state->IsCompletedShape(shape.shapeId)) return &shape;
  return nullptr;
}

int DataManager::GetChestLevelExp(int pLevel) {
  DataManager* m = Live();
  return m ? m->masterData.GetChestLevelExp(pLevel) : 0;
}

int DataManager::GetBonusLevelCoin(int pLevel) {
  DataManager* m = Live();
  return m ? m->masterData.GetChestLevelCoin(pLevel) : 0;
}

int DataManager::randomBonusCoin() {
  DataManager* m = Live();
  return m ? m->masterData.randomBonusCoin : 0;
}

int DataManager::hintCost() {
  DataManager* m = Live();
  return m ? m->masterData.hintCost : 0;
}

// --- Progress ---

const PackState* DataManager::GetPackState(int packId) {
  DataManager* m = Live();
  return m ? m->userData.GetPackState(packId) : nullptr;
}

bool DataManager::IsShapeCompleted(int packId, int shapeId) {
  const PackState* state = GetPackState(packId);
  return state && state->IsCompletedShape(shapeId);
}

void DataManager::UnlockPack(int packId) {
  ChangeUserData([&](UserData& u) { u.UnlockPack(packId); });
}

void DataManager::CompleteShape(int packId, int shapeId) {
  ChangeUserData([&](UserData& u) { u.CompletedShape(packId, shapeId); });
}

void DataManager::ReceiveChestCoin(int bonusCoin) {
  ChangeUserData([&](UserData& u) { u.ReceiveBonusCoin(bonusCoin); });
}

// The amount comes from the master data, so this needs the manager itself and saves on its own
// instead of through ChangeUserData.
void DataManager::ReceiveRewardedCoin() {
  DataManager* m = Live();
  if (!m) return;
  m->userData.ReceiveBonusCoin(m->masterData.rewardedVideoCoin);
  m->SaveUserData();
}

void DataManager::ReceiveRandomCoin(int nCoin) {
  ChangeUserData([&](UserData& u) { u.ReceiveBonusCoin(nCoin); });
}

bool DataManager::UseCoin(int pCoin) {
  return ChangeUserData([&](UserData& u) { return u.UseCoin(pCoin); });
}

bool DataManager::UseCoinToHint() {
  DataManager* m = Live();
  return m && UseCoin(m->masterData.hintCost);
}

void DataManager::ChestLevelUp() {
  ChangeUserData([](UserData& u) { u.ChestLevelUp(); });
}

void DataManager::ReceiveExp(int pExp) {
  ChangeUserData([&](UserData& u) { u.ReceivedExp(pExp); });
}

int DataManager::coin() {
  DataManager* m = Live();
  return m ? m->userData.coin : 0;
}

int DataManager::chestLevel() {
  DataManager* m = Live();
  if (!m) return 1;
  const int level = m->userData.chestLevel;
  // Levels are stored from 0 and shown from 1, so stored 4 shows as 5; at the int maximum the
  // addition would overflow, so that level is shown as it is.
  return level == std::numeric_limits<int>::max() ? level : level + 1;
}

int DataManager::chestCoin() {
  DataManager* m = Live();
  return m ? m->masterData.GetChestLevelCoin(m->userData.chestLevel) : 0;
}

int DataManager::chestProgress() {
  DataManager* m = Live();
  return m ? m->userData.currentChestProgress : 0;
}

float DataManager::chestProgressPercent() {
  DataManager* m = Live();
  if (!m) return 0;
  const int needed = m->masterData.GetChestLevelExp(m->userData.chestLevel);
  // An experience of 5 with 20 needed gives 0.25. The result passes 1 when the stored progress
  // exceeds what the table asks, and the check on needed avoids dividing by zero.
  return needed > 0 ? float(m->userData.currentChestProgress) / float(needed) : 0.f;
}

bool DataManager::hintAvailable() {
  DataManager* m = Live();
  // Same comparison as UserData::UseCoin, so a balance equal to the cost is enough.
  return m && m->userData.coin >= m->masterData.hintCost;
}

int DataManager::RefreshData() {
  DataManager* m = Live();
  return m ? m->CheckUnlockNewPack() : -1;
}

bool DataManager::IsPlayablePack(int packId) {
  CheckPackLoaded(packId);
  const PackData* pack = masterData.GetPackData(packId);
  // GetPackData answers an unlisted id with the first pack, so the id is compared as well.
  return pack && pack->packId == packId && pack->nShape() > 0;
}

int DataManager::CheckUnlockNewPack() {
  const std::vector<PackData>& packs = masterData.packDatas;
  // With packs 1, 2 and 3 in order and 1 and 3 unlocked, run stops at 1: pack 1 is the one to
  // finish and pack 2 the first candidate.
  size_t run = 0;
  while (run < packs.size() && userData.IsPackUnlocked(packs[run].packId)) ++run;
  // With no leading unlocked pack, packs[run - 1] would be out of range; with all of them unlocked
  // nothing is left to open.
  if (run == 0 || run == packs.size()) return -1;
  // Ids are kept instead of references into packs, because the loading below writes to the master
  // data.
  const int32_t lastId = packs[run - 1].packId;
  // A pack whose level asset cannot be played is passed over (its loading logged why).
  size_t next = run;
  while (next < packs.size() && !IsPlayablePack(packs[next].packId)) {
    Log::Error("DataManager: pack " + std::to_string(packs[next].packId) + " cannot be played and is skipped");
    ++next;
  }
  if (next == packs.size()) return -1;
  const int32_t nextId = packs[next].packId;
  // The completion test compares the recorded shapes with nShape, so the last pack's shapes have
  // to be loaded first.
  CheckPackLoaded(lastId);
  const PackData* last = masterData.GetPackData(lastId);
  const PackState* state = userData.GetPackState(lastId);
  if (!last || !state || state->nCompletedShape() != last->nShape()) return -1;
  userData.UnlockPack(nextId);
  SaveUserData();
  return nextId;
}

// --- Loading and saving ---

bool DataManager::SaveUserData() {
  KeyValueStore& store = engine().store();
  store.SetString(USER_DATA_KEY, WriteUserData(userData));
  return store.Save();
}

std::string DataManager::FreeBackupKey() const {
  const KeyValueStore& store = engine().store();
  const std::string base = USER_DATA_KEY + "_BACKUP_" + Stamp(engine().device().LocalNow());
  std::string key = base;
  // Two backups within one second get the same stamp; the second key ends in _2, the third in _3,
  // so an earlier backup is not overwritten.
  for (int n = 2; store.HasKey(key); ++n) key = base + "_" + std::to_string(n);
  return key;
}

void DataManager::KeepOriginal(const std::string& text) {
  lastBackupKey_ = FreeBackupKey();
  engine().store().SetString(lastBackupKey_, text);  // saved with the record that replaces it
  Log::Error("DataManager: the stored record as it was is kept under \"" + lastBackupKey_ + "\"");
}

void DataManager::LoadUserData() {
  const std::string text = engine().store().GetString(USER_DATA_KEY);
  if (text.empty()) {
    Log::Info("DataManager: no progress is stored; starting as a new player");
    userData = NewUserData();
    SaveUserData();
    return;
  }
  UserDataReading reading = ReadUserData(text);
  if (!reading.readable) {
    Log::Error("Load Data error: " + reading.error);
    // The backup goes in before the save, so that one Save writes both the kept text and the fresh
    // record.
    KeepOriginal(text);
    userData = NewUserData();
    SaveUserData();
    return;
  }
  userData = std::move(reading.userData);
  if (reading.repairs.empty()) return;
  // Every record the game writes has the first pack open; a mended one keeps that.
  if (!userData.IsPackUnlocked(NEW_PLAYER_PACK_ID)) {
    reading.repairs.push_back("pack " + std::to_string(NEW_PLAYER_PACK_ID) + " is open for every player: unlocked");
    userData.UnlockPack(NEW_PLAYER_PACK_ID);
  }
  for (const std::string& repair : reading.repairs) Log::Error("DataManager: stored progress mended: " + repair);
  KeepOriginal(text);
  SaveUserData();
}

void DataManager::PrintJsonData() const {
  Log::Info("MasterData: " + std::to_string(masterData.packDatas.size()) + " packs, hintCost " +
            std::to_string(masterData.hintCost) + ", rewardedVideoCoin " +
            std::to_string(masterData.rewardedVideoCoin) + ", randomBonusCoin " +
            std::to_string(masterData.randomBonusCoin));
  const std::string text = DumpJson(ToJson(masterData));
  Log::Info("MasterData json: " + text);
  // Reading the printed text into a fresh MasterData and dumping it again lets the two log lines
  // be compared for anything lost on the way.
  MasterData back;
  std::optional<Json> j = ParseJson(text);
  if (!j || !FromJson(*j, back)) {
    Log::Error("MasterData read back: unreadable");
    return;
  }
  Log::Info("MasterData read back: " + DumpJson(ToJson(back)));
}

void DataManager::CompletedDebugPack() {
  // Unlocking comes first because UserData::CompletedShape records only in a pack that already has
  // a state.
  userData.UnlockPack(packIdDebug);
  SaveUserData();
  CheckPackLoaded(packIdDebug);
  const PackData* pack = masterData.GetPackData(packIdDebug);
  if (!pack) return;
  for (const ShapeData& shape : pack->shapeDatas) {
    userData.CompletedShape(packIdDebug, shape.shapeId);
    SaveUserData();
  }
}

void DataManager::ClearShapeDataOnMasterData() {
  for (PackData& pack : masterData.packDatas) pack.shapeDatas.clear();
  // Shapes and ids must be emptied together: with an id still in packsRead_, CheckPackLoaded would
  // return early and the pack would stay without shapes.
  packsRead_.clear();
}

}  // namespace ub
