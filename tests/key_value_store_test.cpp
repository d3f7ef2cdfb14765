/*
 * Runs the key-value stores through their public interface. One parameterised suite holds the
 * in-memory and the SQLite store to the same contract, and a second covers what concerns the disk:
 * persistence, deletions, failed saves and files that cannot be opened. The SQLite tests write
 * through one store, save, then open another store on the same file, because the first store's
 * getters also show changes that never reached the disk. Failed saves are provoked from a raw
 * SQLite connection and must leave the file as it was.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/sqlite_store.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test (ctest runs each test in its own process), removed afterwards.
class TempFolder {
 public:
  // Needs a running test, since current_test_info() is null outside one.
  TempFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("ub-store-") + info->test_suite_name() + "-" +
                       info->name() + "-" + std::to_string(getpid());
    // Parameterised tests have slashes in their suite and test names, which would otherwise turn
    // the name into nested folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = fs::temp_directory_path() / name;
    // Clears what a crashed earlier run with the same process id may have left, so no test starts
    // with old data.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload does not throw on a file system error, so a failed cleanup cannot
    // end the process from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A second connection to the same file, standing in for another process.
class RawConnection {
 public:
  explicit RawConnection(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db_), SQLITE_OK);
  }
  ~RawConnection() { sqlite3_close(db_); }
  void Exec(const char* sql) {
    // SQLite allocates the message only on failure and the caller must free it; freeing null does
    // nothing.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Both the level and the prefix must match, so errors logged by other parts do not count.
bool LoggedStoreError(const LogCapture& log) {
  for (const LogLine& line : log.Lines()) {
    if (line.level == LogLevel::Error && line.text.starts_with("KeyValueStore: ")) return true;
  }
  return false;
}

// The contract every store keeps, whether or not it reaches the disk.
using StoreFactory = std::function<std::unique_ptr<KeyValueStore>(const fs::path& folder)>;

class StoreContract : public testing::TestWithParam<StoreFactory> {
 protected:
  TempFolder folder_;
};

TEST_P(StoreContract, GetsSetsAndDeletesTypedValues) {
  std::unique_ptr<KeyValueStore> store = GetParam()(folder_.Path());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("n"));
  EXPECT_EQ(store->GetInt("n", 7), 7);
  EXPECT_EQ(store->GetString("n", "none"), "none");

  store->SetInt("n", 5);
  store->SetString("s", "5");
  EXPECT_TRUE(store->HasKey("n"));
  EXPECT_EQ(store->GetInt("n", 7), 5);
  EXPECT_EQ(store->GetString("n", "none"), "none");  // an int is not a string
  EXPECT_EQ(store->GetString("s", "none"), "5");
  EXPECT_EQ(store->GetInt("s", 7), 7);  // nor the reverse

  store->SetString("n", "now text");  // a key may change type
  EXPECT_EQ(store->GetInt("n", 7), 7);
  EXPECT_EQ(store->GetString("n"), "now text");

  store->DeleteKey("n");
  EXPECT_FALSE(store->HasKey("n"));
  EXPECT_TRUE(store->HasKey("s"));
  // Deleting a key that was never set must be harmless.
  store->DeleteKey("never there");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("s"));
  EXPECT_TRUE(store->Save());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    testing::Values(StoreFactory([](const fs::path&) -> std::unique_ptr<KeyValueStore> {
                      return std::make_unique<MemoryStore>();
                    }),
                    StoreFactory([](const fs::path& folder) -> std::unique_ptr<KeyValueStore> {
                      return SqliteStore::Open(folder / "prefs.db");
                    })),
    [](const testing::TestParamInfo<StoreFactory>& info) {
      // The index follows the order of the factories above. A third factory would also be called
      // "Sqlite", and gtest rejects duplicate names, so extend this together with the list.
      return info.index == 0 ? std::string("Memory") : std::string("Sqlite");
    });

class SqliteStoreTest : public testing::Test {
 protected:
  // EXPECT lets the test run on after a failed open, so callers assert on the pointer before using
  // it.
  std::unique_ptr<SqliteStore> Open() {
    auto store = SqliteStore::Open(file_);
    EXPECT_TRUE(store);
    return store;
  }

  TempFolder folder_;
  // Declared after folder_ because its initializer reads folder_. Neither subfolder exists yet, so
  // opening the store has to create them.
  fs::path file_ = folder_.Path() / "nested" / "folder" / "prefs.db";
};

TEST_F(SqliteStoreTest, SavedValuesSurviveReopenAndUnsavedOnesDoNot) {
  const std::string awkwardKey = "it's \"quoted\"; DROP TABLE preferences; --";
  // The explicit length stops the constructor from ending at the first zero byte. It counts 16
  // written bytes plus the literal's terminator, so the value holds a zero byte inside and another
  // at its end.
  const std::string awkwardValue = std::string("zero\0byte, \xC3\xA9, '", 17);
  {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("low", INT_MIN);
    store->SetInt("high", INT_MAX);
    store->SetString("digits", "123");  // must stay text, not become a number
    store->SetString(awkwardKey, awkwardValue);
    store->SetString("empty", "");
    ASSERT_TRUE(store->Save());
    // Set after the last save and dropped when the store closes, so the reopened store must still
    // give INT_MIN for "low".
    store->SetInt("low", 0);
    store->SetInt("unsaved", 1);
  }
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("low"), INT_MIN);
  EXPECT_EQ(store->GetInt("high"), INT_MAX);
  EXPECT_EQ(store->GetString("digits"), "123");
  EXPECT_EQ(store->GetInt("digits", -1), -1);
  EXPECT_EQ(store->GetString(awkwardKey), awkwardValue);
  EXPECT_TRUE(store->HasKey("empty"));
  // An empty string is a stored value, not a missing one, so the default must not be returned.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteStoreTest, DeletionsPersist) {
  {
    auto store = Open();
    ASSERT_TRUE(store);
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("a");
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_TRUE(store->HasKey("c"));
    // Changes after DeleteAll in the same save must survive it.
    store->DeleteAll();
    // "c" is still in the file as 1, so this checks that the new value wins over the pending wipe,
    // while "b", not set again, must disappear.
    store->SetInt("c", 3);
    store->SetString("d", "new");
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("c"), 3);
  EXPECT_EQ(store->GetString("d"), "new");
}

TEST_F(SqliteStoreTest, SaveBlockedByAnotherWriterWritesNothingAndRetries) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("kept", 1);
  store->SetInt("deleted", 1);
  ASSERT_TRUE(store->Save());

  // One overwrite, one insert and one delete are pending, so each kind of change is checked for
  // both the failure and the retry.
  store->SetInt("kept", 2);
  store->SetString("added", "x");
  store->DeleteKey("deleted");
  {
    RawConnection other(file_);
    // The exclusive transaction holds the write lock while Save runs and must end before the
    // retry.
    other.Exec("BEGIN EXCLUSIVE");
    LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LoggedStoreError(log));
    other.Exec("ROLLBACK");
  }
  EXPECT_EQ(store->GetInt("kept"), 2);  // memory still holds the changes
  {
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("kept"), 1);
    EXPECT_FALSE(reopened->HasKey("added"));
    EXPECT_TRUE(reopened->HasKey("deleted"));
  }

  // Nothing is set again before this call, so it succeeds in full only if the failed save kept its
  // pending changes.
  ASSERT_TRUE(store->Save());
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("kept"), 2);
  EXPECT_EQ(reopened->GetString("added"), "x");
  EXPECT_FALSE(reopened->HasKey("deleted"));
}

TEST_F(SqliteStoreTest, SaveFailingHalfWayRollsBackTheWrittenPart) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("a", 1);
  store->SetInt("b", 1);
  ASSERT_TRUE(store->Save());

  // Changes are written in key order, so "a" and "b" are written before "poison" fails.
  RawConnection other(file_);
  // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the earlier
  // writes vanish only if the store rolls back itself.
  other.Exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  store->SetInt("a", 2);
  store->DeleteKey("b");
  store->SetInt("poison", 2);
  // Sorts after "poison", so it would show up in the file if saving carried on past the failure.
  store->SetInt("z", 2);
  {
    LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LoggedStoreError(log));
  }
  {
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_TRUE(reopened->HasKey("b"));
    EXPECT_FALSE(reopened->HasKey("z"));
  }

  other.Exec("DROP TRIGGER refuse");
  ASSERT_TRUE(store->Save());
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("a"), 2);
  EXPECT_FALSE(reopened->HasKey("b"));
  EXPECT_EQ(reopened->GetInt("poison"), 2);
  EXPECT_EQ(reopened->GetInt("z"), 2);
}

TEST_F(SqliteStoreTest, OpenFailsWithAnErrorOnUnusableFiles) {
  const fs::path notADatabase = folder_.Path() / "garbage.db";
  std::ofstream(notADatabase) << std::string(4096, 'x');
  const fs::path fileAsFolder = folder_.Path() / "plain-file";
  std::ofstream(fileAsFolder) << "x";

  // The cases are a file without a SQLite header, a path whose parent is a regular file, and a
  // folder given as the database.
  for (const fs::path& file : {notADatabase, fileAsFolder / "prefs.db", folder_.Path()}) {
    // A new capture for each file, so an error logged for one cannot satisfy the check for the
    // next.
    LogCapture log;
    EXPECT_EQ(SqliteStore::Open(file), nullptr) << file;
    EXPECT_TRUE(LoggedStoreError(log)) << file;
  }
}

}  // namespace
}  // namespace ub
