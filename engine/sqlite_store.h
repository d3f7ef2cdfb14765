#pragma once
// Preferences kept in an SQLite file. Every row is read into memory when the file is
// opened; reads never touch the disk. Changes stay in memory until Save() writes them
// all in one transaction, so a crash or a failed save never leaves half of them behind.
// Changes not saved are lost when the store is destroyed: saving is the caller's job.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ub {

class SqliteStore : public KeyValueStore {
 public:
  // Why Open gave nothing.
  enum class OpenFailure {
    None,
    Damaged,  // the file is not a database, or a damaged one
    Unusable,  // the file or its folder cannot be opened or written (read-only, locked, ...)
  };

  // nullptr (and an error in the log) when the file cannot be opened or read.
  // Missing parent folders are created.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, OpenFailure* failure = nullptr);
  // Open, except that a damaged file (and its journal files) is first moved aside to
  // "<file>.damaged-<stamp>", never deleted, and a new store is made in its place holding
  // every key that could still be read from it; the log names the keys that could not.
  static std::unique_ptr<SqliteStore> OpenMovingDamagedAside(const std::filesystem::path& file,
                                                             const std::string& stamp);
  // The values of a store that may not be written (say, in a read-only folder). Nothing is
  // ever written to the file: Save keeps changes in memory and answers false, with one
  // error in the log for the first refused save. nullptr when the file cannot be read.
  // `stale`, when given, tells whether the file had to be read without its journal, so
  // changes still in the journal are missing.
  static std::unique_ptr<SqliteStore> OpenReadOnly(const std::filesystem::path& file, bool* stale = nullptr);

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override;
  bool saveFailing() const override { return saveFailing_; }

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  SqliteStore(std::filesystem::path file, Database db);
  bool Prepare();
  bool Load();
  bool LoadQuietly();  // Load without the log line
  bool WritePending();
  void TakeSalvage(const std::filesystem::path& damaged);
  // Logs the failure and remembers its result code for Open.
  void LogFailure(const char* what);

  std::filesystem::path file_;
  // Declared before the statements so it is closed after they are finalized.
  Database db_;
  Statement upsert_, delete_, deleteAll_, selectAll_;
  MemoryStore values_;
  // The latest change of each key since the last save: a value, or nullopt for deleted.
  std::map<std::string, std::optional<StoredValue>> pending_;
  // DeleteAll() since the last save; applied before pending_.
  bool pendingClear_ = false;
  int lastFailure_ = 0;  // the SQLite result code last logged
  bool readOnly_ = false;
  bool refusalLogged_ = false;
  // Opened read-only, or not at all, only because the file could not be written then (a
  // full disk, say): every save tries again to open it for writing.
  bool reopenOnSave_ = false;
  bool saveFailing_ = false;
  bool ReopenForWrites();
  friend std::unique_ptr<KeyValueStore> OpenGameStore(const std::filesystem::path&, const std::string&);
};

// The game's store at `file`, for as long as the game runs: the file opened with
// OpenMovingDamagedAside. When nothing can be written there the game still runs, from the
// file read with OpenReadOnly when it can be read, else from an empty store in memory; the
// log then says progress cannot be saved, and every save tries the file again, writing all
// that is not yet stored. Only a file that exists but cannot be read is never written, so
// a new player's record cannot replace progress that is merely out of reach.
std::unique_ptr<KeyValueStore> OpenGameStore(const std::filesystem::path& file, const std::string& stamp);

}  // namespace ub
