/*
 * Tests how player progress is loaded, changed and saved through DataManager, and how pack data is
 * read on first use. A GameRun builds a device, an engine and the manager on a given store, so two
 * runs on the same store or database file act as two starts of the game. The tests then call the
 * static methods, which work on the current instance, and compare three things: the record in
 * memory, the text in the store and the number of saves. The last tests build the data object from
 * an asset folder instead.
 */
#include "player/data_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless_device.h"
#include "engine/sqlite_store.h"
#include "player/user_data_json.h"
#include "scenes/data_objects.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

// Counts saves, so a test can tell a change was written at once.
class CountingStore : public MemoryStore {
 public:
  // The values themselves live in the memory store, so saving has nothing to write and cannot
  // fail; one call stands for one transaction.
  bool Save() override {
    ++saves;
    return true;
  }
  int saves = 0;
};

// A pack asset with `count` triangles, ids packId * 100 + 1, + 2, ...
std::string PackText(int packId, int count) {
  std::string shapes;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) shapes += ",";
    shapes += R"({"packId":)" + std::to_string(packId) + R"(,"shapeId":)" + std::to_string(packId * 100 + i) +
              R"(,"vertices":[{"x":0,"y":1},{"x":1,"y":0},{"x":-1,"y":0}],)"
              R"("edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":0}]})";
  }
  return R"({"name":"Pack )" + std::to_string(packId) + R"(","packId":)" + std::to_string(packId) +
         R"(,"shapeDatas":[)" + shapes + "]}";
}

// The packs carry only a name and an id, with no shapes, so the loader has to fill them from the
// assets. The two tables run in parallel: level 0 needs 15 experience and pays 20 coins, level 1
// needs 20 and pays 25.
MasterData Master(const std::vector<int>& packIds) {
  MasterData m;
  for (int id : packIds) m.packDatas.push_back({"Pack " + std::to_string(id), id, {}});
  m.bonusLevelCoins = {20, 25, 30};
  m.bonusLevelExps = {15, 20, 25};
  m.hintCost = 50;
  m.rewardedVideoCoin = 50;
  m.randomBonusCoin = 60;
  return m;
}

// One run of the game's data object on a store: packs 1, 2, 3 of two shapes each.
struct GameRun {
  explicit GameRun(KeyValueStore& s, const std::vector<int>& packIds = {1, 2, 3}) : engine(device, s, 1) {
    // A fixed clock makes backup keys predictable: they end in 20240506_070809.
    device.SetLocalNow({2024, 5, 6, 7, 8, 9});
    store = &s;
    // The loader and master data are set while the build is still open, so they are in place when
    // it ends. Tests find the record already loaded when this constructor returns.
    engine.BeginBuild();
    GameObject& object = engine.CreateObject("DataManager");
    loader = &object.AddComponent<PackDataLoader>();
    for (int id : packIds)
      loader->packAssets.push_back({id, MakeTextAsset("pack_" + std::to_string(id), PackText(id, 2))});
    manager = &object.AddComponent<DataManager>();
    manager->masterData = Master(packIds);
    manager->packLoader = *loader;
    engine.EndBuild();
  }
  std::string Stored() const { return store->GetString(DataManager::USER_DATA_KEY); }

  // The log comes first and the device before the engine, because members are built in this order:
  // the capture covers the engine's start, and the device exists when the engine takes it. They
  // are destroyed in reverse.
  LogCapture log;
  HeadlessDevice device;
  KeyValueStore* store;
  Engine engine;
  PackDataLoader* loader;
  DataManager* manager;
};

TEST(DataManagerTest, FirstStartMakesANewPlayerAndSavesIt) {
  CountingStore store;
  GameRun run(store);
  EXPECT_EQ(DataManager::Instance(), run.manager);
  EXPECT_EQ(DataManager::coin(), 100);
  ASSERT_NE(DataManager::GetPackState(1), nullptr);
  EXPECT_EQ(*DataManager::GetPackState(1), (PackState{1, true, {}}));
  // A new player has a state for pack 1 only; the other packs get one when they are unlocked.
  EXPECT_EQ(run.manager->userData.listPacks.size(), 1u);
  // The getter counts levels from 1 for display, while the record counts from 0, so a new player's
  // stored 0 is shown as 1.
  EXPECT_EQ(DataManager::chestLevel(), 1);
  EXPECT_EQ(DataManager::chestProgress(), 0);
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(run.Stored(), WriteUserData(DataManager::NewUserData()));
  EXPECT_TRUE(run.log.Contains("DataManager: no progress is stored; starting as a new player"));
  EXPECT_EQ(run.manager->lastBackupKey(), "");
}

TEST(DataManagerTest, AnUnreadableRecordIsKeptUnderABackupKeyAndTheRecordReset) {
  CountingStore store;
  store.SetString(DataManager::USER_DATA_KEY, "{\"coin\":900,");
  // This occupies the key that the fixed clock would produce, so the new backup must move on to
  // the suffix "_2" and leave the older one untouched.
  store.SetString("USER_DATA_KEY_BACKUP_20240506_070809", "an older backup");
  GameRun run(store);
  EXPECT_TRUE(run.log.ContainsError("Load Data error: "));
  EXPECT_EQ(run.manager->userData, DataManager::NewUserData());
  EXPECT_EQ(run.Stored(), WriteUserData(DataManager::NewUserData()));
  const std::string key = "USER_DATA_KEY_BACKUP_20240506_070809_2";
  EXPECT_EQ(run.manager->lastBackupKey(), key);
  EXPECT_EQ(store.GetString(key), "{\"coin\":900,");
  EXPECT_EQ(store.GetString("USER_DATA_KEY_BACKUP_20240506_070809"), "an older backup");
  EXPECT_TRUE(run.log.ContainsError("kept under \"" + key + "\""));
  EXPECT_EQ(store.saves, 1) << "backup and new record in one transaction";
}

TEST(DataManagerTest, AMendedRecordKeepsWhatIsSoundAndTheOriginalText) {
  CountingStore store;
  const std::string text =
      R"({"coin":-5,"listPacks":[{"packId":2,"isUnlocked":true,"listCompletedShape":[201,201]},{"isUnlocked":true}],)"
      R"("chestLevel":1,"currentChestProgress":4})";
  store.SetString(DataManager::USER_DATA_KEY, text);
  GameRun run(store);
  // Each mend can be traced: coin -5 becomes 0, the repeated 201 is kept once, the state without a
  // packId is dropped, and pack 1, now absent, is added as unlocked. Chest level 1 and progress 4
  // were sound and stay.
  const UserData expected{0, {{2, true, {201}}, {1, true, {}}}, 1, 4};
  EXPECT_EQ(run.manager->userData, expected);
  EXPECT_EQ(run.Stored(), WriteUserData(expected));
  EXPECT_EQ(store.GetString(run.manager->lastBackupKey()), text);
  EXPECT_EQ(run.manager->lastBackupKey(), "USER_DATA_KEY_BACKUP_20240506_070809");
  for (const char* line : {"mended: \"coin\" is negative", "mended: pack 2: shape 201 is listed twice",
                           "mended: pack state #2 has no usable \"packId\"", "mended: pack 1 is open for every player"})
    EXPECT_TRUE(run.log.ContainsError(line)) << line;
  // A mended record is not a failed load: it keeps the player's progress, where an unreadable one
  // starts over.
  EXPECT_FALSE(run.log.Contains("Load Data error"));
}

TEST(DataManagerTest, ASoundRecordIsTakenAsItIs) {
  CountingStore store;
  // Members in another order than the game writes them: read by name, not rewritten.
  const std::string text =
      R"({"chestLevel":2,"listPacks":[{"listCompletedShape":[102,101],"isUnlocked":true,"packId":1}],"coin":7})";
  store.SetString(DataManager::USER_DATA_KEY, text);
  GameRun run(store);
  // The absent currentChestProgress reads as 0 without counting as damage, and the shapes keep
  // their stored order. Nothing needed mending, so there is no save, no backup and no log line.
  EXPECT_EQ(run.manager->userData, (UserData{7, {{1, true, {102, 101}}}, 2, 0}));
  EXPECT_EQ(run.Stored(), text);
  EXPECT_EQ(store.saves, 0);
  EXPECT_EQ(run.manager->lastBackupKey(), "");
  EXPECT_TRUE(run.log.Lines().empty()) << run.log.Lines().front().text;
}

TEST(DataManagerTest, EveryChangeIsSavedBeforeItReturns) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void(const UserData&)> check;
  };
  // Every case starts from a new player with 100 coins, so the expected balances follow directly:
  // 100 - 30 = 70 for UseCoin and 100 - 50 = 50 for a hint.
  const Case cases[] = {
      {"UnlockPack", [] { DataManager::UnlockPack(3); }, [](const UserData& u) { EXPECT_TRUE(u.IsPackUnlocked(3)); }},
      {"CompleteShape", [] { DataManager::CompleteShape(1, 101); },
       [](const UserData& u) { EXPECT_EQ(u.GetPackState(1)->listCompletedShape, std::vector<int32_t>{101}); }},
      {"ReceiveChestCoin", [] { DataManager::ReceiveChestCoin(20); },
       [](const UserData& u) { EXPECT_EQ(u.coin, 120); }},
      {"ReceiveRewardedCoin", [] { DataManager::ReceiveRewardedCoin(); },
       [](const UserData& u) { EXPECT_EQ(u.coin, 150); }},
      {"ReceiveRandomCoin", [] { DataManager::ReceiveRandomCoin(7); },
       [](const UserData& u) { EXPECT_EQ(u.coin, 107); }},
      {"UseCoin", [] { EXPECT_TRUE(DataManager::UseCoin(30)); }, [](const UserData& u) { EXPECT_EQ(u.coin, 70); }},
      {"UseCoin refused", [] { EXPECT_FALSE(DataManager::UseCoin(101)); },
       [](const UserData& u) { EXPECT_EQ(u.coin, 100); }},
      {"UseCoinToHint", [] { EXPECT_TRUE(DataManager::UseCoinToHint()); },
       [](const UserData& u) { EXPECT_EQ(u.coin, 50); }},
      {"ChestLevelUp", [] { DataManager::ChestLevelUp(); }, [](const UserData& u) { EXPECT_EQ(u.chestLevel, 1); }},
      {"ReceiveExp", [] { DataManager::ReceiveExp(5); },
       [](const UserData& u) { EXPECT_EQ(u.currentChestProgress, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingStore store;
    GameRun run(store);
    // Spoils the stored text so that the comparison below passes only if the change really wrote
    // the record again. This matters for the refused purchase, which leaves the record equal but
    // is still expected to save once.
    store.SetString(DataManager::USER_DATA_KEY, "stale");
    const int saves = store.saves;
    c.change();
    c.check(run.manager->userData);
    EXPECT_EQ(store.saves, saves + 1);
    EXPECT_EQ(run.Stored(), WriteUserData(run.manager->userData));
  }
}

// A completion's rewards, from the progress the chest had before it (the first level
// needs 15 and pays 20): one save each time, and a shape done again earns nothing.
TEST(DataManagerTest, ACompletionPaysItsRewardsOnceInOneSave) {
  struct Case {
    const char* name;
    int progressBefore;
    bool completedBefore;
    int progressAfter, chestLevelAfter, coinAfter;
    bool filled;
  };
  // A new shape earns 5 experience. From 10 the bar reaches 15, which pays 20 coins and raises the
  // level; from 12 it reaches 17 and the surplus 2 is dropped, since progress restarts at 0. In
  // the last case no experience is earned, but 30 is already past 15, so the chest is paid once
  // and the remainder is dropped too.
  const Case cases[] = {
      {"first completion", 0, false, 5, 0, 100, false},
      {"done before: no experience", 10, true, 10, 0, 100, false},
      {"bar exactly full", 10, false, 0, 1, 120, true},
      {"bar past full (table changed)", 12, false, 0, 1, 120, true},
      {"bar already past full, shape done before", 30, true, 0, 1, 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingStore store;
    GameRun run(store);
    // Set directly in memory, without a save, so the completion's own save is the first to store
    // it.
    run.manager->userData.currentChestProgress = c.progressBefore;
    if (c.completedBefore) run.manager->userData.CompletedShape(1, 101);
    int firstCompletions = 0, savesWhenTold = -1;
    run.manager->OnFirstCompletionListener.Add(&firstCompletions, [&](int packId, int shapeId, const std::vector<int>&) {
      // Folds both ids into one check: 1 * 1000 + 101 = 1101.
      EXPECT_EQ(packId * 1000 + shapeId, 1101);
      ++firstCompletions;
      // Records the save count at the moment of the call, which proves the order: a listener that
      // ran before the save would see the old count.
      savesWhenTold = store.saves;
    });
    const int saves = store.saves;
    const ShapeCompletion done = DataManager::CompleteShapeWithRewards(1, 101);
    EXPECT_EQ(store.saves, saves + 1);
    // Told of a first completion only once it is saved.
    EXPECT_EQ(firstCompletions, c.completedBefore ? 0 : 1);
    if (!c.completedBefore) {
      EXPECT_EQ(savesWhenTold, saves + 1);
    }
    EXPECT_EQ(done.isNewShape, !c.completedBefore);
    EXPECT_EQ(done.chestFilled, c.filled);
    // The result reports the balance from before the reward, and the chest's 20 coins even when
    // the chest did not fill; only chestFilled tells whether they were paid.
    EXPECT_EQ(done.coin, 100);
    EXPECT_EQ(done.chestCoin, 20);
    EXPECT_EQ(done.prevChestProgress, c.progressBefore);
    // A reference to the live record, so the checks after the second completion see its effect.
    const UserData& u = run.manager->userData;
    EXPECT_EQ(u.currentChestProgress, c.progressAfter);
    EXPECT_EQ(u.chestLevel, c.chestLevelAfter);
    EXPECT_EQ(u.coin, c.coinAfter);
    EXPECT_TRUE(u.IsPackUnlocked(1) && u.GetPackState(1)->IsCompletedShape(101));
    EXPECT_EQ(run.Stored(), WriteUserData(u));
    // The same shape again: nothing more is paid, and the full bar levelled up only once.
    DataManager::CompleteShapeWithRewards(1, 101);
    EXPECT_EQ(u.chestLevel, c.chestLevelAfter);
    EXPECT_EQ(u.coin, c.coinAfter);
    EXPECT_EQ(firstCompletions, c.completedBefore ? 0 : 1);
  }
}

// Everything a completion earns reaches the disk together: a process that dies right
// after it finds the experience, the chest and the shape on the next start.
TEST(DataManagerTest, ACompletionSurvivesAKillWhole) {
  test::TempFolder folder("ub-data");
  const auto file = folder.Path() / "store.db";
  {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
    GameRun run(*store);
    // 10 + 5 reaches the 15 that level 0 needs, so this single completion changes the shape list,
    // the level, the progress and the coins together.
    run.manager->userData.currentChestProgress = 10;
    DataManager::CompleteShapeWithRewards(1, 101);
  }
  // The first store is closed by now, so this run sees only what reached the file: 100 + 20 coins,
  // shape 101, level 1 and progress 0.
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
  GameRun run(*store);
  EXPECT_EQ(run.manager->userData, (UserData{120, {{1, true, {101}}}, 1, 0}));
}

TEST(DataManagerTest, AHintCostsItsPriceAndIsRefusedWithoutIt) {
  CountingStore store;
  GameRun run(store);
  // Exactly the price, which must be enough; the refusal afterwards must leave the balance at 0
  // and not below.
  run.manager->userData.coin = 50;
  EXPECT_TRUE(DataManager::hintAvailable());
  EXPECT_TRUE(DataManager::UseCoinToHint());
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_FALSE(DataManager::hintAvailable());
  EXPECT_FALSE(DataManager::UseCoinToHint());
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(DataManager::hintCost(), 50);
  EXPECT_EQ(DataManager::randomBonusCoin(), 60);
}

TEST(DataManagerTest, ChestPropertiesFollowTheTable) {
  struct Case {
    int level, progress;
    int shown, coins;
    float percent;
  } cases[] = {
      {0, 0, 1, 20, 0.f}, {1, 15, 2, 25, 0.75f}, {2, 25, 3, 30, 1.f}, {7, 5, 8, 30, 0.2f},  // past the table: its last
  };
  for (const Case& c : cases) {
    CountingStore store;
    GameRun run(store);
    run.manager->userData.chestLevel = c.level;
    run.manager->userData.currentChestProgress = c.progress;
    EXPECT_EQ(DataManager::chestLevel(), c.shown) << c.level;
    EXPECT_EQ(DataManager::chestCoin(), c.coins) << c.level;
    EXPECT_EQ(DataManager::GetBonusLevelCoin(c.level), c.coins) << c.level;
    EXPECT_FLOAT_EQ(DataManager::chestProgressPercent(), c.percent) << c.level;
  }
  CountingStore store;
  GameRun run(store);
  run.manager->masterData.bonusLevelExps.clear();
  run.manager->userData.currentChestProgress = 5;
  EXPECT_EQ(DataManager::chestProgressPercent(), 0.f) << "no table, no chest to fill";
}

TEST(DataManagerTest, OnlyTheLeadingRunOfUnlockedPacksOpensTheNext) {
  struct Case {
    const char* name;
    std::vector<int> packs;
    std::vector<PackState> states;
    std::vector<int> returns;  // of successive RefreshData calls
  };
  // The run starts at the first pack of the master data and ends before the first locked one. If
  // its last pack is complete, the pack after it is unlocked and its id returned, otherwise the
  // answer is -1. In the second case pack 1 is complete, so 2 opens although 3 is already open;
  // the next call finds no locked pack left. With pack 1 locked there is no run at all, however
  // much is completed.
  const Case cases[] = {
      {"first pack complete", {1, 2, 3}, {{1, true, {101, 102}}}, {2, -1}},
      {"out of order unlock does not extend the run", {1, 2, 3}, {{1, true, {101, 102}}, {3, true, {}}}, {2, -1}},
      {"run's last pack incomplete", {1, 2, 3}, {{1, true, {101}}}, {-1}},
      {"all unlocked", {1, 2, 3}, {{1, true, {101, 102}}, {2, true, {201, 202}}, {3, true, {301, 302}}}, {-1}},
      {"first pack locked", {1, 2, 3}, {{1, false, {101, 102}}, {2, true, {201, 202}}}, {-1}},
      {"master data order, not id order", {3, 1, 2}, {{3, true, {301, 302}}}, {1, -1}},
      {"no packs", {}, {}, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingStore store;
    GameRun run(store, c.packs);
    run.manager->userData.listPacks = c.states;
    for (int expected : c.returns) {
      const int unlocked = DataManager::RefreshData();
      EXPECT_EQ(unlocked, expected);
      if (unlocked > 0) {
        // Read back from the stored text, not from memory, so an unlock that was never saved would
        // fail.
        EXPECT_TRUE(ReadUserData(run.Stored()).userData.IsPackUnlocked(unlocked)) << "saved";
      }
    }
  }
}

TEST(DataManagerTest, APackIsReadFromItsAssetOnceOnFirstUse) {
  CountingStore store;
  GameRun run(store);
  EXPECT_EQ(DataManager::GetPackShortData(2)->nShape(), 0) << "headers only until used";
  ShapeData* shape = DataManager::GetShapeData(2, 202);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->shapeId, 202);
  EXPECT_EQ(DataManager::GetPackShortData(2)->nShape(), 2);

  // A second read would now log the unreadable asset and empty the pack.
  run.loader->packAssets[1].textAsset = MakeTextAsset("pack_2", "not a pack");
  EXPECT_EQ(DataManager::GetShapeData(2, 201)->shapeId, 201);
  EXPECT_EQ(DataManager::GetNextShapeOfShape(2, 201)->shapeId, 202);
  EXPECT_TRUE(DataManager::IsLastShapeOfPack(2, 202));
  EXPECT_EQ(DataManager::GetPackData(2)->nShape(), 2);
  EXPECT_FALSE(run.log.Contains("PackDataLoader"));

  // An unknown pack is served by the first one, which is loaded under its own id.
  EXPECT_EQ(DataManager::GetShapeData(99, 101)->shapeId, 101);
  // Serving id 99 from pack 1 must not add an entry for 99; the shapes are loaded under id 1.
  EXPECT_EQ(run.manager->masterData.packDatas.size(), 3u);
  EXPECT_EQ(DataManager::GetPackShortData(1)->nShape(), 2);

  // A broken asset is reported once and leaves the pack empty.
  run.loader->packAssets[2].textAsset = MakeTextAsset("pack_3", "[]");
  EXPECT_EQ(DataManager::GetShapeData(3, 301), nullptr);
  // Clearing the log separates the two calls: the first may report the broken asset, the second
  // must stay silent, so a failed read is not repeated on each use.
  run.log.Clear();
  EXPECT_EQ(DataManager::GetShapeData(3, 301), nullptr);
  EXPECT_TRUE(run.log.Lines().empty());
}

TEST(DataManagerTest, TheShapeToPlayIsTheFirstNotCompleted) {
  CountingStore store;
  GameRun run(store);
  EXPECT_EQ(DataManager::GetFirstUncompletedShape(1)->shapeId, 101);
  EXPECT_FALSE(DataManager::IsShapeCompleted(1, 101));
  DataManager::CompleteShape(1, 101);
  EXPECT_TRUE(DataManager::IsShapeCompleted(1, 101));
  EXPECT_EQ(DataManager::GetFirstUncompletedShape(1)->shapeId, 102);
  DataManager::CompleteShape(1, 102);
  // Null means that every shape of the pack is completed, so callers have to expect it.
  EXPECT_EQ(DataManager::GetFirstUncompletedShape(1), nullptr);
  EXPECT_EQ(DataManager::GetFirstUncompletedShape(2)->shapeId, 201) << "a pack without a state";
}

TEST(DataManagerTest, DeveloperCommands) {
  CountingStore store;
  GameRun run(store);
  // The command works on the pack named by this field: it unlocks the pack, marks all its shapes
  // completed and saves.
  run.manager->packIdDebug = 2;
  run.manager->CompletedDebugPack();
  EXPECT_EQ(*DataManager::GetPackState(2), (PackState{2, true, {201, 202}}));
  EXPECT_EQ(ReadUserData(run.Stored()).userData, run.manager->userData);

  // Drops only the shapes held in memory. The headers and the player's progress stay, and the next
  // GetPackData reads the asset again.
  run.manager->ClearShapeDataOnMasterData();
  EXPECT_EQ(DataManager::GetPackShortData(2)->nShape(), 0);
  EXPECT_EQ(DataManager::GetPackData(2)->nShape(), 2) << "read again on the next use";

  run.log.Clear();
  run.manager->PrintJsonData();
  ASSERT_EQ(run.log.Lines().size(), 3u);
  EXPECT_EQ(run.log.Lines()[1].text.rfind("MasterData json: {", 0), 0u);
  // The second and third lines begin with different text, so they are compared from the first
  // brace on, where the JSON must be the same.
  EXPECT_EQ(run.log.Lines()[2].text.substr(run.log.Lines()[2].text.find('{')),
            run.log.Lines()[1].text.substr(run.log.Lines()[1].text.find('{')));
}

TEST(DataManagerTest, ALaterCopyDestroysItselfAndTheFirstOutlivesItsScene) {
  CountingStore store;
  GameRun run(store);
  // Moves the balance off the starting 100, so the 105 checked below shows that the second manager
  // neither reloaded nor reset the first one's record.
  DataManager::ReceiveRandomCoin(5);
  GameObject& other = run.engine.CreateObject("copy");
  Ref<GameObject> copy = other;
  other.AddComponent<DataManager>();
  // The copy is checked only after a frame has run. The reference then reads as empty because the
  // whole object is gone, not just its component.
  run.device.Advance(1.0 / 60);
  run.engine.RunFrame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(DataManager::Instance(), run.manager);
  EXPECT_EQ(DataManager::coin(), 105);
  EXPECT_EQ(run.manager->gameObject().scene(), &run.engine.persistentScene());
}

TEST(DataManagerTest, WithoutAnInstanceTheStaticsAnswerEmpty) {
  // This world has no data manager, and the test relies on earlier runs having left no instance
  // behind. Lookups then give null, amounts 0 and RefreshData -1, and even a purchase for 0 coins
  // is refused.
  test::World w;
  EXPECT_EQ(DataManager::GetPackData(1), nullptr);
  EXPECT_EQ(DataManager::GetShapeData(1, 101), nullptr);
  EXPECT_EQ(DataManager::GetPackState(1), nullptr);
  EXPECT_FALSE(DataManager::UseCoin(0));
  EXPECT_FALSE(DataManager::hintAvailable());
  EXPECT_EQ(DataManager::RefreshData(), -1);
  DataManager::CompleteShape(1, 101);
  EXPECT_EQ(DataManager::coin(), 0);
  // The completion above had no record to change, so it must not have created one in the store
  // either.
  EXPECT_FALSE(w.store.HasKey(DataManager::USER_DATA_KEY));
  EXPECT_TRUE(w.log.ContainsError("DataManager: no instance"));
}

TEST(DataManagerTest, ProgressSurvivesQuittingAndRestarting) {
  test::TempFolder folder("ub-data");
  const auto file = folder.Path() / "store.db";
  {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
    GameRun run(*store);
    DataManager::CompleteShape(1, 101);
    // CompleteShape alone gives no experience; it is added by this separate call.
    DataManager::ReceiveExp(DataManager::EXP_PER_NEW_SHAPE);
    EXPECT_TRUE(DataManager::UseCoinToHint());
  }  // gone without a save of the store's own: only what the manager saved is on disk
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
  GameRun run(*store);
  // 100 - 50 for the hint leaves 50 coins, and 5 experience is short of the 15 needed, so the
  // level stays 0.
  EXPECT_EQ(run.manager->userData, (UserData{50, {{1, true, {101}}}, 0, 5}));
  EXPECT_EQ(DataManager::GetFirstUncompletedShape(1)->shapeId, 102);
  EXPECT_FALSE(run.log.Contains("new player"));
}

TEST(DataObjectsTest, TheDataObjectIsConfiguredFromTheAssetFolder) {
  test::World w;
  DataManager& manager = CreateDataObjects(w.engine, UB_ASSET_DIR);
  EXPECT_EQ(DataManager::Instance(), &manager);
  ASSERT_FALSE(manager.masterData.packDatas.empty());
  // Taken from the assets rather than written here, so the test holds whatever ids the real packs
  // have.
  const int first = manager.masterData.packDatas.front().packId;
  // Checked before GetPackData, because that call reads the level asset and fills in the shapes.
  EXPECT_EQ(manager.masterData.packDatas.front().nShape(), 0);
  ASSERT_NE(DataManager::GetPackData(first), nullptr);
  EXPECT_GT(DataManager::GetPackData(first)->nShape(), 0);
  EXPECT_EQ(manager.packLoader->packAssets.size(), manager.masterData.packDatas.size());
  EXPECT_FALSE(w.log.ContainsError("DataObjects")) << "every listed pack has its level asset";
  EXPECT_EQ(DataManager::coin(), 100);
}

TEST(DataObjectsTest, MissingAssetsAreLoggedAndLeaveEmptyPacks) {
  test::TempFolder folder("ub-assets");
  {
    // The folder is still empty. The block ends this world before the next one is built, which
    // matters because the manager has a single instance and a second one would destroy itself.
    test::World w;
    CreateDataObjects(w.engine, folder.Path());
    EXPECT_TRUE(w.log.ContainsError("DataObjects: no master data at " + (folder.Path() / "master_data.json").string()));
    EXPECT_EQ(DataManager::GetPackData(1), nullptr);
    EXPECT_EQ(DataManager::RefreshData(), -1);
  }
  // The stream is a temporary, so it is closed at the end of the statement and the text is in the
  // file before the data objects read it.
  std::ofstream(folder.Path() / "master_data.json")
      << R"({"packDatas":[{"name":"A","packId":1},{"name":"B","packId":2}]})";
  std::filesystem::create_directories(folder.Path() / "levels");
  std::ofstream(folder.Path() / "levels" / "pack_1.json") << PackText(1, 2);
  test::World w;
  CreateDataObjects(w.engine, folder.Path());
  EXPECT_TRUE(w.log.ContainsError("DataObjects: no level asset for pack 2 at " +
                                  (folder.Path() / "levels" / "pack_2.json").string()));
  EXPECT_EQ(DataManager::GetPackData(1)->nShape(), 2);
  // An unknown id falls back to the first pack, but pack 2 is listed and only its asset is absent.
  // It must stay empty under its own name, or the player would get pack 1's shapes a second time.
  EXPECT_EQ(DataManager::GetPackData(2)->nShape(), 0) << "not pack 1's shapes";
  EXPECT_EQ(DataManager::GetPackData(2)->name, "B");
}

}  // namespace
}  // namespace ub
