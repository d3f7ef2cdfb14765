#include "engine/store_salvage.h"

#include <sqlite3.h>

#include <memory>
#include <set>
#include <string_view>
#include <utility>

namespace ub {
namespace {

struct Close {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return nullptr;
  }
  return Statement(raw);
}

std::string Text(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(s, column))) : std::string();
}

// The value in `column` as the store keeps values; false for anything else.
bool ReadValue(sqlite3_stmt* s, int column, StoredValue& out) {
  switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(s, column);
      if (!std::in_range<int>(v)) return false;
      out = int(v);
      return true;
    }
    case SQLITE_TEXT:
      out = Text(s, column);
      return true;
    default:
      return false;
  }
}

}  // namespace

StoreSalvage SalvageStore(const std::filesystem::path& file) {
  StoreSalvage salvage;
  salvage.incomplete = true;  // until both reads went to their end
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, Close> db(raw);
  if (rc != SQLITE_OK) return salvage;

  std::set<sqlite3_int64> rowsRead;
  bool scanEnded = false, indexEnded = false;
  // The table in its own order, up to the first page that cannot be read.
  if (Statement scan = Prepare(db.get(), "SELECT rowid, key, value FROM preferences NOT INDEXED")) {
    int step;
    while ((step = sqlite3_step(scan.get())) == SQLITE_ROW) {
      StoredValue value;
      if (sqlite3_column_type(scan.get(), 1) != SQLITE_TEXT || !ReadValue(scan.get(), 2, value)) continue;
      rowsRead.insert(sqlite3_column_int64(scan.get(), 0));
      salvage.values.emplace(Text(scan.get(), 1), std::move(value));
    }
    scanEnded = step == SQLITE_DONE;
  }
  // The key index names every row; those the scan did not reach are looked up one by one.
  Statement keys = Prepare(db.get(), "SELECT rowid, key FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
  Statement row = Prepare(db.get(), "SELECT value FROM preferences NOT INDEXED WHERE rowid = ?1");
  if (keys && row) {
    int step;
    while ((step = sqlite3_step(keys.get())) == SQLITE_ROW) {
      const sqlite3_int64 rowid = sqlite3_column_int64(keys.get(), 0);
      if (rowsRead.contains(rowid)) continue;
      const std::string key = Text(keys.get(), 1);
      if (salvage.values.contains(key)) continue;
      sqlite3_bind_int64(row.get(), 1, rowid);
      StoredValue value;
      if (sqlite3_step(row.get()) == SQLITE_ROW && ReadValue(row.get(), 0, value))
        salvage.values.emplace(key, std::move(value));
      else
        salvage.lostKeys.push_back(key);
      sqlite3_reset(row.get());
    }
    indexEnded = step == SQLITE_DONE;
  }
  // With the whole index read, every key is accounted for even when the scan stopped early.
  salvage.incomplete = !scanEnded && !indexEnded;
  return salvage;
}

}  // namespace ub
