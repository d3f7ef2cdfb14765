// A disk that fills up: saves that fail keep every change in memory and are retried, with
// everything not yet stored, at the next change, on going to the background and on quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/headless/headless_device.h"
#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "player/user_data_json.h"
#include "tests/failing_disk.h"
#include "tests/game_start.h"
#include "tests/temp_folder.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

using test::GameStart;

// The coins of the record in the file, read as another process would; -1 without one.
int StoredCoins(const fs::path& file) {
  std::unique_ptr<SqliteStore> reader = SqliteStore::OpenReadOnly(file);
  if (!reader) return -1;
  const std::string text = reader->GetString(DataManager::USER_DATA_KEY);
  if (text.empty()) return -1;
  UserDataReading reading = ReadUserData(text);
  EXPECT_TRUE(reading.readable && reading.repairs.empty()) << "never a half record: " << text;
  return reading.userData.coin;
}

TEST(StoreFullDiskTest, FailedSavesAreRetriedWithEverythingNotYetStored) {
  struct Case {
    const char* name;
    bool fullFromTheStart;   // the disk was full before the game opened its store
    bool storeExisted;       // a player's store was there already
    std::function<void(GameStart&)> retry;
    int coinsStored;  // the retry by a change adds a coin of its own
  };
  auto nextChange = [](GameStart&) { DataManager::ReceiveRandomCoin(1); };
  auto background = [](GameStart& g) { g.engine.EnterBackground(); };
  auto quit = [](GameStart& g) { g.engine.Quit(); };
  const Case cases[] = {
      {"next change", false, true, nextChange, 104},
      {"background", false, true, background, 103},
      {"quit", false, true, quit, 103},
      {"full at start, existing store, next change", true, true, nextChange, 104},
      {"full at start, existing store, quit", true, true, quit, 103},
      {"full at start, no store yet, quit", true, false, quit, 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder("ub-full");
    const fs::path file = folder.Path() / "store.db";
    test::FailingDisk disk;
    if (c.storeExisted) GameStart first(file);  // a new player, saved: 100 coins
    disk.SetFull(c.fullFromTheStart);
    GameStart game(file);
    disk.SetFull(true);
    for (int i = 0; i < 3; ++i) DataManager::ReceiveRandomCoin(1);
    EXPECT_EQ(DataManager::coin(), 103) << "play goes on";
    EXPECT_TRUE(game.store->saveFailing());
    EXPECT_TRUE(game.log.ContainsError("could not save"));

    disk.SetFull(false);
    EXPECT_EQ(StoredCoins(file), c.storeExisted ? 100 : -1) << "nothing stored while the disk was full";
    c.retry(game);
    EXPECT_FALSE(game.store->saveFailing());
    EXPECT_EQ(StoredCoins(file), c.coinsStored) << "every change kept in memory is stored";
  }
}

}  // namespace
}  // namespace ub
