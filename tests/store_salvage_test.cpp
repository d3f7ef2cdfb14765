// Damaged store files: what the game keeps of them and what it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/headless/headless_device.h"
#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "tests/temp_folder.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPage = 4096;  // SQLite's page size, which the store keeps
const std::string kRecord = R"({"coin":77,"listPacks":[{"packId":1,"isUnlocked":true,"listCompletedShape":[101,102,103]}]})";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A player's store: the progress record, the tutorial flag, and three values of most of a
// page each, so the table spreads over several pages.
void MakeStore(const fs::path& file) {
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
  store->SetString(DataManager::USER_DATA_KEY, kRecord);
  store->SetInt("TUTORIAL_KEY", 1);
  for (char c : {'A', 'B', 'C'}) store->SetString(std::string("BIG_") + c, std::string(3000, c));
  ASSERT_TRUE(store->Save());
}  // closed, so everything is in the main file

// Zeroes the type byte of the page holding `marker`: that page can no longer be read.
void DamagePageHolding(const fs::path& file, const std::string& marker) {
  std::string bytes = Bytes(file);
  const size_t at = bytes.find(marker);
  ASSERT_NE(at, std::string::npos);
  bytes[at / kPage * kPage] = 0;
  WriteBytes(file, bytes);
}

TEST(StoreSalvageTest, ADamagedStoreKeepsEveryKeyThatCanStillBeRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    int coin;                // the player's coins after the start
    bool tutorialKept;
    const char* said;        // a line of the log
    const char* lost;        // a key named as lost, if any
  };
  const Case cases[] = {
      {"index page (byte 8192 zeroed)",
       [](const fs::path& f) {
         std::string bytes = Bytes(f);
         bytes[2 * kPage] = 0;  // the key index's page, made right after the table's
         WriteBytes(f, bytes);
       },
       77, true, "5 keys could still be read", nullptr},
      {"record page", [](const fs::path& f) { DamagePageHolding(f, std::string(100, 'B')); }, 77, true,
       "could not be read from", "BIG_B"},
      {"truncated", [](const fs::path& f) { WriteBytes(f, Bytes(f).substr(0, kPage + 100)); }, 100, false,
       "nothing could be read from", nullptr},
      {"garbage", [](const fs::path& f) { WriteBytes(f, std::string(3 * kPage, '\x5a')); }, 100, false,
       "nothing could be read from", nullptr},
      {"zero bytes", [](const fs::path& f) { WriteBytes(f, ""); }, 100, false, "starting as a new player", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder("ub-salvage");
    const fs::path file = folder.Path() / "store.db";
    MakeStore(file);
    c.damage(file);
    const std::string damaged = Bytes(file);
    {
      LogCapture log;
      HeadlessDevice device;
      std::unique_ptr<KeyValueStore> store = OpenGameStore(file, "stamp");
      Engine engine(device, *store, 1);
      engine.CreateObject("DataManager").AddComponent<DataManager>();
      EXPECT_EQ(DataManager::coin(), c.coin);
      EXPECT_EQ(store->HasKey("TUTORIAL_KEY"), c.tutorialKept);
      EXPECT_TRUE(log.Contains(c.said));
      if (c.lost) {
        EXPECT_TRUE(log.ContainsError(std::string("could not be read from ") + (folder.Path() / "store.db.damaged-stamp").string() +
                                      ": " + c.lost));
        EXPECT_FALSE(store->HasKey(c.lost));
        EXPECT_TRUE(store->HasKey("BIG_A") && store->HasKey("BIG_C")) << "the rows on other pages are kept";
      }
      engine.Quit();
    }
    const fs::path aside = folder.Path() / "store.db.damaged-stamp";
    if (damaged.empty()) {
      EXPECT_FALSE(fs::exists(aside));
      continue;
    }
    EXPECT_EQ(Bytes(aside), damaged) << "kept aside as it was found";
    // What was kept is in the new store for good.
    std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->HasKey("TUTORIAL_KEY"), c.tutorialKept);
  }
}

}  // namespace
}  // namespace ub
