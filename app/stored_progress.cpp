/*
 * Reads the saved record from a data folder's store and sorts the outcome into one of five states.
 * A store that cannot be opened or was read stale returns early; otherwise the text is parsed only
 * to learn whether it is readable and what would be repaired, and is handed back as stored.
 */
#include "app/stored_progress.h"

#include <memory>
#include <system_error>

#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "player/user_data_json.h"

namespace ub {

StoredProgress ReadStoredProgress(const std::filesystem::path& dataDir) {
  StoredProgress result;
  const std::filesystem::path file = dataDir / "store.db";
  // With an error code these calls do not throw. A failed size query yields the largest value, so
  // the open is still tried.
  std::error_code error;
  // An empty file is what SQLite makes of a store that was never written to.
  if (std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) > 0) {
    bool stale = false;
    std::unique_ptr<SqliteStore> store = SqliteStore::OpenReadOnly(file, &stale);
    if (!store) {
      result.state = StoredProgress::State::NoStore;
      result.error = "cannot read the store at " + file.string();
      return result;
    }
    result.text = store->GetString(DataManager::USER_DATA_KEY);
    if (stale) {
      result.state = StoredProgress::State::Stale;
      result.error = "the store at " + file.string() +
                     " could only be read without its journal, so its latest changes are missing";
      return result;
    }
  }
  // Covers a missing file, an empty one and a store without the record.
  if (result.text.empty()) {
    result.state = StoredProgress::State::None;
    result.text = WriteUserData(DataManager::NewUserData());
    return result;
  }
  const UserDataReading reading = ReadUserData(result.text);
  if (!reading.readable) {
    result.state = StoredProgress::State::Unreadable;
    result.error = reading.error;
    return result;
  }
  result.state = StoredProgress::State::Stored;
  result.repairs = reading.repairs;
  return result;
}

}  // namespace ub
