/*
 * Starts the game on store files that are missing, empty, foreign or unwritable, and checks the
 * player's coins, the log and what is left on disk. The first two tests go through GameStart,
 * which opens the store and then the data manager; the last two use SqliteStore directly. Inner
 * scopes close a store before its file is opened again or inspected, so the checks after them see
 * what reached the disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/headless_device.h"
#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "tests/game_start.h"
#include "tests/temp_folder.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing moved-aside file fails the
// search for its content.
std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's start on a store file: the store opened as the game opens it, then the data manager.
using test::GameStart;

TEST(StoreFailureTest, AMissingEmptyOrForeignStoreStartsANewPlayer) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    const char* logged;       // a line the log must hold besides the new player's, if any
    const char* keptContent;  // what the file moved aside must hold; nullptr when nothing is moved
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "there is no store at", nullptr},
      {"empty", [](const fs::path& f) { std::ofstream(f).flush(); }, nullptr, nullptr},
      {"not a database", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 'x'); },
       "is damaged; it is kept as", "xxxx"},
      {"text file", [](const fs::path& f) { std::ofstream(f) << R"({"coin":100})"; }, "is damaged", R"({"coin":100})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder("ub-store");
    const fs::path file = folder.Path() / "store.db";
    c.prepare(file);
    {
      GameStart start(file);
      EXPECT_TRUE(start.OnDisk());
      EXPECT_EQ(DataManager::coin(), 100);
      EXPECT_TRUE(start.log.Contains("starting as a new player"));
      if (c.logged) {
        EXPECT_TRUE(start.log.Contains(c.logged));
      }
      // One coin on top of the new player's 100 makes 101, which tells a kept store from another
      // fresh start.
      DataManager::ReceiveRandomCoin(1);
    }
    const fs::path aside = folder.Path() / "store.db.damaged-20240506-070809";
    if (c.keptContent) {
      EXPECT_NE(FileText(aside).find(c.keptContent), std::string::npos) << "never deleted";
    } else {
      // A missing or empty file does not count as damaged, so nothing may be moved aside for it.
      EXPECT_FALSE(fs::exists(aside));
    }
    GameStart again(file);
    EXPECT_EQ(DataManager::coin(), 101) << "the new store keeps what is saved";
    EXPECT_FALSE(again.log.Contains("new player"));
  }
}

TEST(StoreFailureTest, AFolderThatCannotBeWrittenStillRunsTheGame) {
  test::TempFolder folder("ub-store");
  // A plain file in a folder's place blocks the store even for root, so this case runs for every
  // user.
  std::ofstream(folder.Path() / "a-file") << "x";
  const fs::path readOnly = folder.Path() / "read-only";
  {  // a player's store, then the folder made read-only
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(readOnly / "store.db");
    // 77 differs from the new player's 100, so the coins later show whether this record was read.
    store->SetString(DataManager::USER_DATA_KEY, R"({"coin":77,"listPacks":[{"packId":1,"isUnlocked":true}]})");
    ASSERT_TRUE(store->Save());
  }
  // Without write permission on the folder SQLite cannot create its journal beside the database,
  // so saves fail although the existing file can still be read.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    fs::path file;
    bool onDisk;
    int coin;
  };
  std::vector<Case> cases = {{folder.Path() / "a-file" / "store.db", false, 100}};  // a file stands in for the folder
  // Root writes in read-only folders anyway.
  if (geteuid() != 0) cases.push_back({readOnly / "store.db", true, 77});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    // The time for a missing file is a filler; it is compared only when onDisk is true.
    const auto before = fs::exists(c.file) ? fs::last_write_time(c.file) : fs::file_time_type{};
    {
      GameStart start(c.file);
      EXPECT_EQ(fs::exists(c.file), c.onDisk);
      EXPECT_TRUE(start.log.ContainsError("progress cannot be saved"));
      EXPECT_EQ(DataManager::coin(), c.coin);
      EXPECT_TRUE(DataManager::UseCoinToHint());
      // A hint costs 50, so 100 becomes 50 and 77 becomes 27.
      EXPECT_EQ(DataManager::coin(), c.coin - 50) << "play goes on in memory";
      start.engine.Quit();
    }
    if (c.onDisk) {
      EXPECT_EQ(fs::last_write_time(c.file), before) << "never written";
    }
  }
}

TEST(StoreFailureTest, AStoreOpenedReadOnlyIsNeverWritten) {
  test::TempFolder folder("ub-store");
  const fs::path file = folder.Path() / "store.db";
  {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
    store->SetInt("n", 1);
    ASSERT_TRUE(store->Save());
  }
  LogCapture log;
  {
    std::unique_ptr<SqliteStore> store = SqliteStore::OpenReadOnly(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("n"), 1);
    store->SetInt("n", 2);
    // The change is visible in memory at once, while the file keeps 1, as the reopening below
    // shows.
    EXPECT_EQ(store->GetInt("n"), 2);
    EXPECT_FALSE(store->Save());
    // The second failing save checks that the reason is logged once and not at each attempt.
    EXPECT_FALSE(store->Save());
  }
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const LogLine& l) { return l.text.find("opened read-only") != std::string::npos; }),
            1);
  EXPECT_EQ(SqliteStore::Open(file)->GetInt("n"), 1);
  EXPECT_EQ(SqliteStore::OpenReadOnly(folder.Path() / "missing.db"), nullptr);
  EXPECT_FALSE(fs::exists(folder.Path() / "missing.db"));
}

TEST(StoreFailureTest, OnlyDamagedFilesAreMovedAside) {
  test::TempFolder folder("ub-store");
  const fs::path file = folder.Path() / "store.db";
  std::unique_ptr<SqliteStore> first = SqliteStore::Open(file);
  ASSERT_TRUE(first);
  first->SetString("k", "v");
  ASSERT_TRUE(first->Save());
  // Starts with a wrong value, so None afterwards proves that a successful open sets it.
  SqliteStore::OpenFailure failure = SqliteStore::OpenFailure::Damaged;
  EXPECT_TRUE(SqliteStore::Open(file, &failure));
  EXPECT_EQ(failure, SqliteStore::OpenFailure::None);
  // A folder is no database file, but nothing in it may be moved.
  EXPECT_EQ(SqliteStore::OpenMovingDamagedAside(folder.Path(), "x"), nullptr);
  EXPECT_TRUE(fs::is_directory(folder.Path()));
  // The store in first is still open here, so the file is read through another connection.
  EXPECT_EQ(SqliteStore::Open(file)->GetString("k"), "v");
}

}  // namespace
}  // namespace ub
