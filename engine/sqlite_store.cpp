#include "engine/sqlite_store.h"


#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/damaged_file.h"
#include "engine/log.h"
#include "engine/store_salvage.h"

namespace ub {
namespace {

// Long enough to ride out another process finishing a write, short enough that a
// stuck lock costs one frame hitch rather than a freeze; the save is retried later.
constexpr int kBusyTimeoutMs = 100;

// No declared type on `value`: the column then keeps each value exactly as bound
// (INTEGER or TEXT), which is how ints and strings are told apart when read back.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
// The same table as SQLite records it in the schema.
constexpr const char* kTableSql = "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC: every statement is reset and its bindings cleared before the text dies.
  return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}

// Steps a write statement to the end and readies it for the next use.
bool Run(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

SqliteStore::OpenFailure Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return SqliteStore::OpenFailure::Damaged;
    default:
      return SqliteStore::OpenFailure::Unusable;
  }
}

enum class TableForm { Ours, Other, Unreadable };

// Whether the preferences table is missing or has exactly the form kCreateTable gives it,
// with its key index and no other (other columns, constraints or unique indexes could
// refuse every save). Triggers are left alone.
TableForm ReadTableForm(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'preferences' COLLATE NOCASE",
                         -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return TableForm::Unreadable;
  }
  auto column = [raw](int i) {
    const unsigned char* text = sqlite3_column_text(raw, i);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
  };
  int rc, tables = 0, indexes = 0, others = 0;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string type = column(0), name = column(1), sql = column(2);
    if (type == "table" && name == "preferences" && sql == kTableSql) ++tables;
    else if (type == "index" && name == "sqlite_autoindex_preferences_1" && sql.empty()) ++indexes;
    else if (type != "trigger") ++others;
  }
  sqlite3_finalize(raw);
  if (rc != SQLITE_DONE) return TableForm::Unreadable;
  return others == 0 && tables == indexes && tables <= 1 ? TableForm::Ours : TableForm::Other;
}

enum class Integrity { Sound, Damaged, Unreadable };

Integrity CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return Integrity::Unreadable;
  }
  // One row "ok" when sound; otherwise a row per fault.
  int rc, rows = 0;
  bool ok = false;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    ok = ++rows == 1 && text && std::string_view(reinterpret_cast<const char*>(text)) == "ok";
  }
  sqlite3_finalize(raw);
  if (rc != SQLITE_DONE) return Integrity::Unreadable;
  return ok && rows == 1 ? Integrity::Sound : Integrity::Damaged;
}

// A file path as the path part of an SQLite URI.
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[(unsigned char)c >> 4];
      out += kHex[(unsigned char)c & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void SqliteStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(std::filesystem::path file, Database db)
    : file_(std::move(file)), db_(std::move(db)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, OpenFailure* failure) {
  if (failure) *failure = OpenFailure::Unusable;
  if (file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      Log::Error("KeyValueStore: could not create the folder of " + file.string() + ": " +
                 error.message());
      return nullptr;
    }
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.string().c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned even when opening failed: SQLite usually hands back a handle holding the error.
  Database db(raw);
  if (rc != SQLITE_OK) {
    Log::Error("KeyValueStore: could not open " + file.string() + ": " +
               (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    if (failure) *failure = Classify(rc);
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

  std::unique_ptr<SqliteStore> store(new SqliteStore(file, std::move(db)));
  if (!store->Prepare() || !store->Load()) {
    if (failure) *failure = Classify(store->lastFailure_);
    return nullptr;
  }
  if (failure) *failure = OpenFailure::None;
  return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenMovingDamagedAside(const std::filesystem::path& file,
                                                                 const std::string& stamp) {
  OpenFailure failure = OpenFailure::None;
  std::unique_ptr<SqliteStore> store = Open(file, &failure);
  if (store || failure != OpenFailure::Damaged) return store;

  std::string error;
  const std::optional<std::filesystem::path> aside = MoveDamagedFileAside(file, stamp, error);
  if (!aside) {
    Log::Error("KeyValueStore: could not move the damaged " + file.string() + " aside: " + error);
    return nullptr;
  }
  Log::Error("KeyValueStore: " + file.string() + " is damaged; it is kept as " + aside->string() +
             " and a new store is started");
  std::unique_ptr<SqliteStore> fresh = Open(file);
  if (fresh) fresh->TakeSalvage(*aside);
  return fresh;
}

void SqliteStore::TakeSalvage(const std::filesystem::path& damaged) {
  StoreSalvage salvage = SalvageStore(damaged);
  for (const auto& [key, value] : salvage.values) {
    if (const int* number = std::get_if<int>(&value)) SetInt(key, *number);
    else SetString(key, std::get<std::string>(value));
  }
  if (!salvage.values.empty()) {
    std::string keys;
    for (const auto& entry : salvage.values) keys += (keys.empty() ? "" : ", ") + entry.first;
    Log::Error("KeyValueStore: " + std::to_string(salvage.values.size()) + " keys could still be read from " +
               damaged.string() + " and are kept: " + keys);
    Save();  // a failure keeps them pending, so the next save retries them
  }
  if (!salvage.lostKeys.empty()) {
    std::string keys;
    for (const std::string& key : salvage.lostKeys) keys += (keys.empty() ? "" : ", ") + key;
    Log::Error("KeyValueStore: the values of these keys could not be read from " + damaged.string() + ": " + keys);
  }
  if (salvage.incomplete)
    Log::Error("KeyValueStore: " + std::string(salvage.values.empty() ? "nothing" : "not everything") +
               " could be read from " + damaged.string() + "; keys on its damaged pages are lost");
}

std::unique_ptr<SqliteStore> SqliteStore::OpenReadOnly(const std::filesystem::path& file, bool* stale) {
  // A WAL reader needs the shared-memory file, which a read-only folder (or a full disk)
  // may not let it make; then the file is read as it stands, without its journal.
  if (stale) *stale = false;
  std::string firstFailure;
  for (bool asItStands : {false, true}) {
    std::string name = file.string();
    int flags = SQLITE_OPEN_READONLY;
    if (asItStands) {
      name = "file:" + UriPath(name) + "?immutable=1";
      flags |= SQLITE_OPEN_URI;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw);
    auto failed = [&](const std::string& why) {
      // The first way failing is no fault when the second reads the file.
      if (!asItStands) firstFailure = why;
      else Log::Error("KeyValueStore: could not read " + file.string() + ": " + (firstFailure.empty() ? why : firstFailure));
    };
    if (rc != SQLITE_OK) {
      failed(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
      continue;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    std::unique_ptr<SqliteStore> store(new SqliteStore(file, std::move(db)));
    store->readOnly_ = true;
    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(store->db_.get(), "SELECT key, value FROM preferences", -1, &select, nullptr);
    store->selectAll_.reset(select);
    if (rc != SQLITE_OK || !store->LoadQuietly()) {
      failed(sqlite3_errmsg(store->db_.get()));
      continue;
    }
    if (asItStands) {
      std::error_code error;
      const std::filesystem::path wal = file.string() + "-wal";
      const bool journal = std::filesystem::exists(wal, error) && std::filesystem::file_size(wal, error) > 0;
      if (stale) *stale = journal;
      Log::Info("KeyValueStore: " + file.string() + " is read as it stands (" + firstFailure + ")" +
                (journal ? "; changes still in its journal are not seen" : ""));
    }
    return store;
  }
  return nullptr;
}

std::unique_ptr<KeyValueStore> OpenGameStore(const std::filesystem::path& file, const std::string& stamp) {
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  if (!exists) Log::Info("KeyValueStore: there is no store at " + file.string() + " yet; a new one is made");
  if (std::unique_ptr<SqliteStore> store = SqliteStore::OpenMovingDamagedAside(file, stamp)) return store;
  if (exists) {
    if (std::unique_ptr<SqliteStore> store = SqliteStore::OpenReadOnly(file)) {
      Log::Error("KeyValueStore: progress cannot be saved: " + file.string() +
                 " can only be read; the game starts from it, keeps changes in memory and tries again at every save");
      store->reopenOnSave_ = true;
      return store;
    }
    Log::Error("KeyValueStore: progress cannot be saved: " + file.string() +
               " can be neither read nor written; the game runs on, keeping changes in memory until it closes");
    return std::make_unique<MemoryStore>();
  }
  Log::Error("KeyValueStore: progress cannot be saved: no store can be written at " + file.string() +
             "; the game runs on, keeping changes in memory and trying again at every save");
  std::unique_ptr<SqliteStore> detached(new SqliteStore(file, nullptr));
  detached->readOnly_ = detached->reopenOnSave_ = true;
  return detached;
}

bool SqliteStore::Prepare() {
  sqlite3* db = db_.get();
  // A failure while the file is first read or the table made that is not the machine's
  // comes from what the file holds: it counts as damaged, so the game moves it aside
  // rather than running on without saves.
  auto fail = [&] {
    LogFailure("could not open");
    if (!IsMachineFailure(lastFailure_)) lastFailure_ = SQLITE_NOTADB;
    return false;
  };
  // Checked before anything is written, so a file moved aside is kept as it was found.
  // Damage the rows' scan never meets (pages out of order, an index out of step) would
  // still refuse saves; the store is small, so the whole check costs little.
  switch (CheckIntegrity(db)) {
    case Integrity::Sound:
      break;
    case Integrity::Damaged:
      Log::Error("KeyValueStore: " + file_.string() + " fails its integrity check");
      lastFailure_ = SQLITE_CORRUPT;
      return false;
    case Integrity::Unreadable:
      return fail();
  }
  switch (ReadTableForm(db)) {
    case TableForm::Ours:
      break;
    case TableForm::Other:
      // Not this class's database, so damaged to it: its table may refuse every save.
      Log::Error("KeyValueStore: " + file_.string() + " has a preferences table of another form");
      lastFailure_ = SQLITE_NOTADB;
      return false;
    case TableForm::Unreadable:
      return fail();
  }
  // A header asking for a newer writer keeps SQLite from writing a file the system lets it
  // write. This class makes only files it can write, so that header is damaged.
  if (sqlite3_db_readonly(db, "main") == 1 && access(file_.c_str(), W_OK) == 0) {
    Log::Error("KeyValueStore: " + file_.string() + " is marked as writable only by a newer SQLite");
    lastFailure_ = SQLITE_NOTADB;
    return false;
  }

  // WAL keeps a save that dies half-way from touching the committed rows; FULL syncs
  // every commit so a save that returned true survives a power cut.
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK) {
    LogFailure("could not open");
    return false;
  }
  Statement journal(raw);
  if (sqlite3_step(journal.get()) != SQLITE_ROW) {
    LogFailure("could not open");
    return false;
  }
  const unsigned char* mode = sqlite3_column_text(journal.get(), 0);
  if (!mode || std::string_view(reinterpret_cast<const char*>(mode)) != "wal") {
    // Some file systems cannot share memory for WAL; the rollback journal still keeps
    // saves atomic, so carry on.
    Log::Info("KeyValueStore: " + file_.string() + " is not in WAL mode");
  }
  journal.reset();

  if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogFailure("could not open");
    return false;
  }
  if (sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) return fail();

  auto prepare = [&](Statement& out, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
    out.reset(statement);
    return ok;
  };
  if (!prepare(upsert_,
               "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value") ||
      !prepare(delete_, "DELETE FROM preferences WHERE key = ?1") ||
      !prepare(deleteAll_, "DELETE FROM preferences") ||
      !prepare(selectAll_, "SELECT key, value FROM preferences")) {
    LogFailure("could not open");
    return false;
  }
  return true;
}

bool SqliteStore::Load() {
  if (LoadQuietly()) return true;
  LogFailure("could not read");
  return false;
}

bool SqliteStore::LoadQuietly() {
  sqlite3_stmt* select = selectAll_.get();
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(select, 0);
    if (!keyText) continue;
    std::string key(reinterpret_cast<const char*>(keyText), sqlite3_column_bytes(select, 0));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 value = sqlite3_column_int64(select, 1);
        if (std::in_range<int>(value)) {
          values_.SetInt(key, int(value));
        } else {
          Log::Info("KeyValueStore: ignoring out-of-range value of " + key);
        }
        break;
      }
      case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(select, 1);
        int size = sqlite3_column_bytes(select, 1);
        values_.SetString(key, text ? std::string(reinterpret_cast<const char*>(text), size)
                                    : std::string());
        break;
      }
      default:
        // Only this class writes the file; anything else was put there by hand.
        Log::Info("KeyValueStore: ignoring value of unknown type for " + key);
        break;
    }
  }
  if (rc != SQLITE_DONE) lastFailure_ = sqlite3_extended_errcode(db_.get());
  sqlite3_reset(select);
  return rc == SQLITE_DONE;
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

std::string SqliteStore::GetString(const std::string& key,
                                   const std::string& defaultValue) const {
  return values_.GetString(key, defaultValue);
}

void SqliteStore::SetInt(const std::string& key, int value) {
  values_.SetInt(key, value);
  pending_[key] = StoredValue(value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  values_.SetString(key, value);
  pending_[key] = StoredValue(value);
}

bool SqliteStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

void SqliteStore::DeleteKey(const std::string& key) {
  values_.DeleteKey(key);
  pending_[key] = std::nullopt;
}

void SqliteStore::DeleteAll() {
  values_.DeleteAll();
  pending_.clear();
  pendingClear_ = true;
}

bool SqliteStore::Save() {
  if (!pendingClear_ && pending_.empty()) return !(saveFailing_ = false);
  saveFailing_ = true;  // until the commit below
  if (readOnly_ && !(reopenOnSave_ && ReopenForWrites())) {
    if (!refusalLogged_)
      Log::Error("KeyValueStore: could not save " + file_.string() +
                 (reopenOnSave_ ? ": it cannot be written now; changes stay in memory until it can"
                                : ": it is opened read-only"));
    refusalLogged_ = true;
    return false;
  }
  sqlite3* db = db_.get();
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogFailure("could not save");
    return false;
  }
  if (!WritePending() || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogFailure("could not save");  // before ROLLBACK replaces the error message
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  pending_.clear();
  pendingClear_ = false;
  saveFailing_ = false;
  return true;
}

bool SqliteStore::ReopenForWrites() {
  // The values read now are dropped: this store's own hold what the file held at the start
  // and every change since, which all wait in pending_.
  OpenFailure failure = OpenFailure::None;
  std::unique_ptr<SqliteStore> writer = Open(file_, &failure);
  if (!writer) return false;
  upsert_ = std::move(writer->upsert_);
  delete_ = std::move(writer->delete_);
  deleteAll_ = std::move(writer->deleteAll_);
  selectAll_ = std::move(writer->selectAll_);
  db_.swap(writer->db_);  // the read-only handle closes with `writer`, after its statements
  readOnly_ = reopenOnSave_ = refusalLogged_ = false;
  Log::Info("KeyValueStore: " + file_.string() + " can be written again; the changes kept in memory are saved");
  return true;
}

bool SqliteStore::WritePending() {
  if (pendingClear_ && !Run(deleteAll_.get())) return false;
  for (const auto& [key, value] : pending_) {
    if (!value) {
      if (BindText(delete_.get(), 1, key) != SQLITE_OK || !Run(delete_.get())) return false;
      continue;
    }
    sqlite3_stmt* upsert = upsert_.get();
    int rc = BindText(upsert, 1, key);
    if (rc == SQLITE_OK) {
      if (const int* number = std::get_if<int>(&*value)) {
        rc = sqlite3_bind_int(upsert, 2, *number);
      } else {
        rc = BindText(upsert, 2, std::get<std::string>(*value));
      }
    }
    if (rc != SQLITE_OK) {
      sqlite3_clear_bindings(upsert);
      return false;
    }
    if (!Run(upsert)) return false;
  }
  return true;
}

void SqliteStore::LogFailure(const char* what) {
  lastFailure_ = sqlite3_extended_errcode(db_.get());
  Log::Error(std::string("KeyValueStore: ") + what + " " + file_.string() + ": " +
             sqlite3_errmsg(db_.get()));
}

}  // namespace ub
