// Writes arbitrary bytes as the game's store file and starts from it as the game does:
// the progress printer reads it without writing, the game opens it (moving a damaged one
// aside, never deleting it), reads every key it uses, lets the data manager load the
// progress record, changes a few keys and saves. Whatever the file held, the folder is
// writable, so the game must end up with a store that saves, and a reopened store must
// hold what was saved.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/sqlite_store.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_world.h"
#include "player/data_manager.h"
#include "player/user_data_json.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

// Every key the game keeps in the store.
constexpr const char* kGameKeys[] = {
    "USER_DATA_KEY",      "TUTORIAL_KEY",          "AUDIO_ON_OFF_KEY",   "LAST_TIME_PLAY_KEY",
    "FIRST_DAY_PLAY_KEY", "FIRST_SECOND_PLAY_KEY", "N_PLAY_KEY",         "RATED_KEY",
    "USER_ADS_BEHAVIOR_KEY", "NimboLogin_LAST_AUTH_TYPE_KEY", "NimboLogin_CUSTOM_ID_KEY",
    "AccountInfoChecker_CHECKED_KEY"};
constexpr const char* kStamp = "20260101_120000";

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path folder = fuzz::FreshFolder("store");
  const fs::path file = folder / "store.db";
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  // The progress printer only reads, whatever it finds.
  if (std::unique_ptr<SqliteStore> readOnly = SqliteStore::OpenReadOnly(file)) {
    (void)ReadUserData(readOnly->GetString(DataManager::USER_DATA_KEY));
  }
  UB_FUZZ_CHECK(fuzz::Bytes(file) == bytes);

  std::unique_ptr<KeyValueStore> store = OpenGameStore(file, kStamp);
  UB_FUZZ_CHECK(store && dynamic_cast<SqliteStore*>(store.get()));
  // A file that was moved aside is kept byte for byte.
  const fs::path aside = folder / (std::string("store.db.damaged-") + kStamp);
  if (fs::exists(aside)) UB_FUZZ_CHECK(fuzz::Bytes(aside) == bytes);

  for (const char* key : kGameKeys) {
    if (!store->HasKey(key)) continue;
    (void)store->GetInt(key, -1);
    (void)store->GetString(key, "none");
  }
  std::string record;
  {
    fuzz::FuzzWorld w(*store);
    GameObject& object = w.engine.CreateObject("DataManager");
    object.AddComponent<DataManager>();  // loads the record, mends or replaces it, saves
    record = store->GetString(DataManager::USER_DATA_KEY);
  }
  const int plays = store->GetInt("N_PLAY_KEY", 0);
  store->SetInt("N_PLAY_KEY", plays == INT32_MAX ? 0 : plays + 1);
  store->SetString("LAST_TIME_PLAY_KEY", kStamp);
  store->DeleteKey("RATED_KEY");
  UB_FUZZ_CHECK(store->Save());
  store.reset();

  std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(file);
  UB_FUZZ_CHECK(reopened);
  UB_FUZZ_CHECK(reopened->GetString(DataManager::USER_DATA_KEY) == record);
  UB_FUZZ_CHECK(reopened->GetInt("N_PLAY_KEY", -1) == (plays == INT32_MAX ? 0 : plays + 1));
  UB_FUZZ_CHECK(reopened->GetString("LAST_TIME_PLAY_KEY") == kStamp);
  UB_FUZZ_CHECK(!reopened->HasKey("RATED_KEY"));
  return 0;
}
