#pragma once
// A small wrapper over one prepared SQLite statement and one transaction, for the
// backend's database.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ub {

class SqliteQuery {
 public:
  SqliteQuery(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) failed_ = true;
  }
  ~SqliteQuery() { sqlite3_finalize(statement_); }
  SqliteQuery(const SqliteQuery&) = delete;
  SqliteQuery& operator=(const SqliteQuery&) = delete;

  // Text is copied, so the caller's string may go before the statement runs.
  SqliteQuery& Bind(int index, std::string_view text) {
    if (!failed_ && sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      failed_ = true;
    return *this;
  }
  SqliteQuery& Bind(int index, int64_t value) {
    if (!failed_ && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
  }
  SqliteQuery& BindNull(int index) {
    if (!failed_ && sqlite3_bind_null(statement_, index) != SQLITE_OK) failed_ = true;
    return *this;
  }

  // True while there is a row; a failure ends the rows and sets failed().
  bool Step() {
    if (failed_ || done_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    done_ = true;
    if (rc != SQLITE_DONE) failed_ = true;
    return false;
  }
  // Runs a statement without rows; false on failure.
  bool Run() {
    while (Step()) {
    }
    return !failed_;
  }

  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column))
                : std::string();
  }
  int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

  bool failed() const { return failed_; }
  std::string error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  bool failed_ = false;
  bool done_ = false;
};

// BEGIN IMMEDIATE on creation; rolled back unless committed.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(sqlite3* db) : db_(db) {
    began_ = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~SqliteTransaction() {
    if (began_ && !committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  bool began() const { return began_; }
  bool Commit() {
    committed_ = began_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    return committed_;
  }

 private:
  sqlite3* db_;
  bool began_ = false;
  bool committed_ = false;
};

}  // namespace ub
