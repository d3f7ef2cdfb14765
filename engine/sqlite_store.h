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

#include "engine/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ub {

class SqliteStore : public KeyValueStore {
 public:
  // nullptr (and an error in the log) when the file cannot be opened or read.
  // Missing parent folders are created.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override;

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
  bool WritePending();
  void LogFailure(const char* what) const;

  std::filesystem::path file_;
  // Declared before the statements so it is closed after they are finalized.
  Database db_;
  Statement upsert_, delete_, deleteAll_, selectAll_;
  MemoryStore values_;
  // The latest change of each key since the last save: a value, or nullopt for deleted.
  std::map<std::string, std::optional<StoredValue>> pending_;
  // DeleteAll() since the last save; applied before pending_.
  bool pendingClear_ = false;
};

}  // namespace ub
