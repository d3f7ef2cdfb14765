/*
 * Keeps accounts, per-player data, title data and versioned statistics in one SQLite file and
 * answers the game's backend calls from it. Open checks the file and creates what it lacks before
 * an object is handed out. A login finds or creates an account and issues a ticket held in
 * sessions_; the other player calls turn that ticket into a player id through PlayerOf before
 * touching records. Writes run in a transaction and report success after its commit.
 * CurrentVersion maps a statistic and the time to a board version, and both leaderboard calls end
 * in Page. The time is passed in as nowMs, so one call uses one instant throughout.
 */
#include "services/backend_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "engine/damaged_file.h"
#include "engine/log.h"
#include "services/backend_rules.h"
#include "services/sqlite_query.h"

namespace ub {
namespace {

// How long SQLite keeps retrying a locked file before a statement fails as busy; it bounds the
// stall a caller can see from one lock.
constexpr int kBusyTimeoutMs = 100;

// The statements that make the schema; SQLite records each without "IF NOT EXISTS",
// which is how a file of another form is told from ours.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY NOT NULL, device_id TEXT UNIQUE, "
    "custom_id TEXT UNIQUE, display_name TEXT UNIQUE, created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS player_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "updated INTEGER NOT NULL, PRIMARY KEY (player_id, key))",
    "CREATE TABLE IF NOT EXISTS statistics (name TEXT PRIMARY KEY NOT NULL, first_period INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS stat_values (name TEXT NOT NULL, version INTEGER NOT NULL, "
    "player_id TEXT NOT NULL, value INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (name, version, player_id))",
    "CREATE INDEX IF NOT EXISTS stat_rank ON stat_values (name, version, value DESC, seq)",
    "CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
};
// Lists the tables whose automatic indexes ReadForm accepts. A table added to kSchema with a
// PRIMARY KEY or UNIQUE text column must be added here too, or the file would be judged foreign at
// its next opening.
constexpr const char* kTables[] = {"accounts", "player_data", "statistics", "stat_values", "title_data"};
// Prepare registers these names and GetPlayerStatistics falls back to them when a request names
// none. ResetOfStatistic must know each one, because Prepare dereferences its answer.
constexpr const char* kStatistics[] = {kStatisticScore, kStatisticScoreDaily, kStatisticScoreWeekly};

// Turns a schema statement into the text SQLite stores in sqlite_master: "CREATE TABLE IF NOT
// EXISTS title_data (...)" becomes "CREATE TABLE title_data (...)". The rest is kept letter for
// letter, so even a changed space in kSchema makes existing files count as another form, which
// Prepare reports as damage.
std::string Recorded(std::string sql) {
  for (std::string_view from : {"CREATE TABLE IF NOT EXISTS ", "CREATE INDEX IF NOT EXISTS "}) {
    if (sql.starts_with(from)) {
      const bool table = from.find("TABLE") != std::string_view::npos;
      return std::string(table ? "CREATE TABLE " : "CREATE INDEX ") + sql.substr(from.size());
    }
  }
  return sql;
}

// Unreadable is kept apart from Other because it may be a passing failure of the machine: Prepare
// lets the SQLite error code decide there, while Other is reported as damage outright.
enum class Form { Ours, Other, Unreadable };

// Whether every object of the file is one of ours in exactly our form (missing ones are
// made). Anything else, triggers included, could refuse or twist every call.
Form ReadForm(sqlite3* db) {
  std::set<std::string> ours;
  for (const char* sql : kSchema) ours.insert(Recorded(sql));
  SqliteQuery query(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
  bool other = false;
  while (query.Step()) {
    const std::string type = query.Text(0), name = query.Text(1), table = query.Text(2);
    // SQLite makes these indexes itself for PRIMARY KEY and UNIQUE columns, for example
    // sqlite_autoindex_accounts_1, and records no SQL for them. They therefore have to be
    // recognised by name and table.
    if (type == "index" && query.IsNull(3) && name.starts_with("sqlite_autoindex_") &&
        std::find(std::begin(kTables), std::end(kTables), table) != std::end(kTables))
      continue;
    // The stored SQL contains the object's name, so comparing the whole text checks name, columns
    // and constraints at once.
    if ((type == "table" || type == "index") && ours.contains(query.Text(3))) continue;
    // The loop reads on after a mismatch, so a read error further down still wins over the verdict
    // Other.
    other = true;
  }
  // A new, empty file has no rows and ends as Ours; Prepare then makes its tables.
  if (query.failed()) return Form::Unreadable;
  return other ? Form::Other : Form::Ours;
}

// integrity_check answers with the single row "ok" for a sound file and with rows of problems
// otherwise; a second row turns ok back to false. readable tells a file that was read and found
// bad from one that could not be read to the end, which the caller classifies by error code.
bool Sound(sqlite3* db, bool* readable) {
  SqliteQuery query(db, "PRAGMA integrity_check");
  int rows = 0;
  bool ok = false;
  while (query.Step()) ok = ++rows == 1 && query.Text(0) == "ok";
  *readable = !query.failed();
  return *readable && ok && rows == 1;
}

// The verdict decides the fate of the file: Damaged lets OpenMovingDamagedAside replace it, while
// Unusable leaves it where it is, since a fault of the machine says nothing about the contents.
BackendDatabase::OpenFailure Classify(int code) {
  return IsMachineFailure(code) ? BackendDatabase::OpenFailure::Unusable : BackendDatabase::OpenFailure::Damaged;
}

// SQLite integers have 64 bits and the answers carry int; 3000000000 becomes 2147483647 instead of
// wrapping to a negative number.
int ClampToInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// A template because the answer type differs per call while the code and message must stay the
// same for all of them.
template <class T>
BackendAnswer<T> NotLoggedIn() {
  return BackendAnswer<T>::Fail(BackendErrorCode::NotLoggedIn, "No live session: log in first");
}

// Takes the failed query so its own error text reaches the answer; call it while that query is
// still in scope.
template <class T>
BackendAnswer<T> Internal(const SqliteQuery& query) {
  return BackendAnswer<T>::Fail(BackendErrorCode::InternalError, "The backend could not read or write its records: " +
                                                                     query.error());
}

// For a transaction that would not begin or commit, where there is no query to quote.
template <class T>
BackendAnswer<T> NotCommitted() {
  return BackendAnswer<T>::Fail(BackendErrorCode::InternalError, "The backend could not write its records");
}

}  // namespace

// Each draw supplies eight digits, four bits at a time from the low end, so 16 digits take two
// draws and 64 take eight. A count that is no multiple of eight drops the rest of the last draw.
// digits must not be negative, since reserve would get a huge size; 0 gives an empty string.
std::string RandomHex(int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  id.reserve(size_t(digits));
  while (int(id.size()) < digits) {
    unsigned value = entropy();
    for (int i = 0; i < 8 && int(id.size()) < digits; ++i, value >>= 4) id += kHex[value & 15];
  }
  return id;
}

// Takes ownership of the handle, even one whose opening failed; the destructor closes it.
BackendDatabase::BackendDatabase(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

// close_v2 accepts null, and with statements still open it puts off the real close until they are
// finalized.
BackendDatabase::~BackendDatabase() { sqlite3_close_v2(db_); }

// Returns a database that has passed Prepare, or null with the reason in failure. The pointer may
// be null when the caller has no use for the reason.
std::unique_ptr<BackendDatabase> BackendDatabase::Open(const std::filesystem::path& file, int64_t nowMs,
                                                       OpenFailure* failure) {
  // Starts from the verdict that leaves the file alone; the steps that fail below put their own in
  // its place.
  if (failure) *failure = OpenFailure::Unusable;
  std::error_code error;
  // The error is not looked at here, because a folder that could not be made shows up as a failed
  // open just below. A bare file name has no parent to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Wrapped before rc is checked: SQLite usually hands back a handle even when opening fails, and
  // it has to be closed on that path too.
  std::unique_ptr<BackendDatabase> database(new BackendDatabase(raw, file));
  if (rc != SQLITE_OK) {
    // raw is null when SQLite could not even allocate a handle, so the text then comes from the
    // code alone.
    Log::Error("Backend: could not open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    if (failure) *failure = Classify(rc);
    return nullptr;
  }
  if (!database->Prepare(nowMs, failure)) return nullptr;
  if (failure) *failure = OpenFailure::None;
  return database;
}

// Replaces a file that cannot be used by a fresh one but keeps the old one under a name made with
// stamp. Open is tried at most twice, and a failure of the second try is returned as null with
// nothing more moved.
std::unique_ptr<BackendDatabase> BackendDatabase::OpenMovingDamagedAside(const std::filesystem::path& file,
                                                                         const std::string& stamp, int64_t nowMs) {
  OpenFailure failure = OpenFailure::None;
  // Returns the database on success and null for an Unusable file, which stays in place for a
  // later try. On the way past this line the failed object has been destroyed and its handle
  // released, before the file is moved.
  if (auto database = Open(file, nowMs, &failure); database || failure != OpenFailure::Damaged) return database;
  std::string error;
  const std::optional<std::filesystem::path> aside = MoveDamagedFileAside(file, stamp, error);
  if (!aside) {
    Log::Error("Backend: could not move the damaged " + file.string() + " aside: " + error);
    return nullptr;
  }
  Log::Error("Backend: " + file.string() + " is damaged; it is kept as " + aside->string() +
             " and a new backend file is started");
  return Open(file, nowMs);
}

// Goes through the same Prepare as a file, so the tables and statistics are the same. The contents
// belong to this one connection and vanish when it closes.
std::unique_ptr<BackendDatabase> BackendDatabase::OpenInMemory(int64_t nowMs) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The name serves as the path in log messages.
  std::unique_ptr<BackendDatabase> database(new BackendDatabase(raw, ":memory:"));
  if (rc != SQLITE_OK || !database->Prepare(nowMs, nullptr)) return nullptr;
  return database;
}

// Runs once per opened handle, in a fixed order: lock timeout, integrity, form of the schema,
// journal settings, then tables and statistics in one transaction. A return of false means the
// object must be dropped, as both openers do.
bool BackendDatabase::Prepare(int64_t nowMs, OpenFailure* failure) {
  // Set first so that the checks below also wait for a lock instead of failing at once.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  auto fail = [&](const std::string& why, OpenFailure kind) {
    Log::Error("Backend: could not open " + file_.string() + ": " + why);
    if (failure) *failure = kind;
    return false;
  };
  // Reads the connection's latest error, so it has to be called before another SQLite call on db_
  // replaces it.
  auto failSql = [&](const char* what) {
    return fail(std::string(what) + ": " + sqlite3_errmsg(db_), Classify(sqlite3_extended_errcode(db_)));
  };
  // Checked before anything is written, so a file moved aside is kept as it was found.
  bool readable = false;
  if (!Sound(db_, &readable)) {
    if (!readable) return failSql("cannot read it");
    return fail("it fails its integrity check", OpenFailure::Damaged);
  }
  switch (ReadForm(db_)) {
    case Form::Ours:
      break;
    case Form::Other:
      return fail("it holds tables of another form", OpenFailure::Damaged);
    case Form::Unreadable:
      return failSql("cannot read its schema");
  }
  // WAL keeps a commit that dies half-way from touching committed records; FULL syncs
  // every commit, so an answered call survives a power cut.
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return failSql("cannot set its journal");
  SqliteTransaction transaction(db_);
  if (!transaction.began()) return failSql("cannot write it");
  for (const char* sql : kSchema)
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return failSql("cannot make its tables");
  // first_period is the zero point from which CurrentVersion counts. OR IGNORE keeps the one
  // already stored; overwriting it at each start would set the current version back to 0 and mix
  // new values with those of the first period.
  for (const char* name : kStatistics) {
    SqliteQuery insert(db_, "INSERT OR IGNORE INTO statistics (name, first_period) VALUES (?1, ?2)");
    if (!insert.Bind(1, name).Bind(2, ResetPeriod(*ResetOfStatistic(name), nowMs)).Run())
      return failSql("cannot set up its statistics");
  }
  if (!transaction.Commit()) return failSql("cannot write it");
  return true;
}

// Replaces the whole table, so keys missing from data disappear and an empty map clears it. The
// delete and the inserts commit together, and a failure on the way leaves the previous data. Map
// keys are unique, so the plain INSERT meets no conflict after the delete.
bool BackendDatabase::SeedTitleData(const std::map<std::string, std::string>& data) {
  SqliteTransaction transaction(db_);
  if (!transaction.began() || !SqliteQuery(db_, "DELETE FROM title_data").Run()) return false;
  for (const auto& [key, value] : data)
    if (!SqliteQuery(db_, "INSERT INTO title_data (key, value) VALUES (?1, ?2)").Bind(1, key).Bind(2, value).Run())
      return false;
  return transaction.Commit();
}

// The step that turns a ticket into a player. The expiry instant itself is already too late: a
// session that expires at 5000 is good at 4999 and gone at 5000. Looking it up does not extend it.
std::optional<std::string> BackendDatabase::PlayerOf(const std::string& session, int64_t nowMs) const {
  auto it = sessions_.find(session);
  if (it == sessions_.end() || nowMs >= it->second.expiresMs) return std::nullopt;
  return it->second.playerId;
}

// Opens no transaction of its own, so Login can call it inside one and see the row it has just
// inserted. Without a row the answer is nullopt.
std::optional<AccountRecord> BackendDatabase::ReadAccount(const std::string& playerId) {
  SqliteQuery query(db_, "SELECT created, display_name FROM accounts WHERE player_id = ?1");
  query.Bind(1, playerId);
  if (!query.Step()) return std::nullopt;
  AccountRecord account;
  account.PlayerId = playerId;
  account.Created = query.Int(0);
  // The creation time is given twice, on the account and in its title info.
  account.TitleInfo = TitleInfoRecord{query.Text(1), query.Int(0)};
  return account;
}

// Shared by both login calls, which differ in the column searched. The account is found or created
// and optionally read back in one transaction, and a session is opened once that has committed.
// Unknown ids fail with AccountNotFound unless createAccount is set.
BackendAnswer<LoginResult> BackendDatabase::Login(const char* idColumn, const std::string& id, bool createAccount,
                                                  const std::optional<LoginInfoRequest>& info, int64_t nowMs) {
  using Answer = BackendAnswer<LoginResult>;
  // An empty id has to be refused here, or all callers without one would end up sharing a single
  // account.
  if (id.empty() || id.size() > 100)
    return Answer::Fail(BackendErrorCode::InvalidRequest, std::string("The login needs a ") + idColumn +
                                                              " of 1 to 100 characters");
  SqliteTransaction transaction(db_);
  if (!transaction.began()) return NotCommitted<LoginResult>();
  LoginResult result;
  {
    // A column name cannot be bound as a parameter, so it is joined into the SQL. It must be a
    // literal from this code, as in the two callers below, and never come from a request; the id
    // itself is bound.
    SqliteQuery find(db_, (std::string("SELECT player_id FROM accounts WHERE ") + idColumn + " = ?1").c_str());
    find.Bind(1, id);
    if (find.Step()) result.PlayerId = find.Text(0);
    // A failed read must stop here, since an empty PlayerId is taken below to mean that no account
    // exists and would lead to creating one.
    if (find.failed()) return Internal<LoginResult>(find);
  }
  if (result.PlayerId.empty()) {
    if (!createAccount) return Answer::Fail(BackendErrorCode::AccountNotFound, "No account has this id");
    // Sixteen hex digits are 64 random bits. Should an id repeat, the primary key refuses the
    // insert and the login fails instead of joining two players.
    result.PlayerId = RandomHex(16);
    // The other id column stays NULL, which SQLite lets any number of rows do in a UNIQUE column.
    // A device login and a custom-id login therefore reach separate accounts.
    SqliteQuery insert(
        db_, (std::string("INSERT INTO accounts (player_id, ") + idColumn + ", created) VALUES (?1, ?2, ?3)").c_str());
    if (!insert.Bind(1, result.PlayerId).Bind(2, id).Bind(3, nowMs).Run()) return Internal<LoginResult>(insert);
    result.NewlyCreated = true;
  }
  // Read before the commit and after the insert, so a new account also appears in its own first
  // answer.
  if (info && info->GetUserAccountInfo) result.InfoResultPayload = LoginInfoPayload{ReadAccount(result.PlayerId)};
  if (!transaction.Commit()) return NotCommitted<LoginResult>();
  // Made after the commit, so no ticket exists for an account that was not saved. Tickets live in
  // memory and a new BackendDatabase knows none of them, so players log in again. An earlier
  // session of the same player is left running.
  result.SessionTicket = RandomHex(64);
  sessions_[result.SessionTicket] = {result.PlayerId, nowMs + kSessionLifetimeMs};
  return Answer::Ok(std::move(result));
}

BackendAnswer<LoginResult> BackendDatabase::LoginWithDeviceId(const DeviceIdLoginRequest& request, int64_t nowMs) {
  return Login("device_id", request.AndroidDeviceId, request.CreateAccount, request.InfoRequestParameters, nowMs);
}

BackendAnswer<LoginResult> BackendDatabase::LoginWithCustomId(const CustomIdLoginRequest& request, int64_t nowMs) {
  return Login("custom_id", request.CustomId, request.CreateAccount, request.InfoRequestParameters, nowMs);
}

// A live session may still meet a missing row, because the ticket is checked in memory and the
// account in the file; that case is answered with AccountNotFound.
BackendAnswer<AccountInfoResult> BackendDatabase::GetAccountInfo(const std::string& session, int64_t nowMs) {
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<AccountInfoResult>();
  std::optional<AccountRecord> account = ReadAccount(*player);
  if (!account) return BackendAnswer<AccountInfoResult>::Fail(BackendErrorCode::AccountNotFound, "The account is gone");
  return BackendAnswer<AccountInfoResult>::Ok({std::move(*account)});
}

BackendAnswer<UnlinkResult> BackendDatabase::UnlinkGameService(const std::string& session, int64_t nowMs) {
  // Checked first so that a caller without a session hears about that and not about a missing
  // link.
  if (!PlayerOf(session, nowMs)) return NotLoggedIn<UnlinkResult>();
  // This backend links no platform accounts, so there is never one to unlink.
  return BackendAnswer<UnlinkResult>::Fail(BackendErrorCode::AccountNotLinked,
                                           "The player has no platform game-service account linked");
}

// Stores the name as CheckDisplayName returns it, and uses that same form for the uniqueness check
// and the answer. Mixing in request.DisplayName could compare one spelling and save another.
BackendAnswer<DisplayNameResult> BackendDatabase::UpdateDisplayName(const std::string& session,
                                                                    const DisplayNameRequest& request, int64_t nowMs) {
  using Answer = BackendAnswer<DisplayNameResult>;
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<DisplayNameResult>();
  NameCheck check = CheckDisplayName(request.DisplayName);
  if (!check.error.empty()) return Answer::Fail(BackendErrorCode::InvalidDisplayName, check.error);
  SqliteTransaction transaction(db_);
  if (!transaction.began()) return NotCommitted<DisplayNameResult>();
  {
    // The column is UNIQUE already, but a clash there would surface as an internal error; asking
    // first gives the player NameNotAvailable. Leaving out the player's own row lets them send
    // their present name again.
    SqliteQuery taken(db_, "SELECT 1 FROM accounts WHERE display_name = ?1 AND player_id <> ?2");
    taken.Bind(1, check.name).Bind(2, *player);
    if (taken.Step()) return Answer::Fail(BackendErrorCode::NameNotAvailable, "Another player has this name");
    if (taken.failed()) return Internal<DisplayNameResult>(taken);
  }
  SqliteQuery update(db_, "UPDATE accounts SET display_name = ?1 WHERE player_id = ?2");
  if (!update.Bind(1, check.name).Bind(2, *player).Run()) return Internal<DisplayNameResult>(update);
  if (!transaction.Commit()) return NotCommitted<DisplayNameResult>();
  return Answer::Ok({check.name});
}

// Returns the entries whose keys are asked for, or all of them when Keys is empty. Keys that do
// not exist are simply absent from the result and raise no error.
BackendAnswer<TitleDataResult> BackendDatabase::GetTitleData(const std::string& session,
                                                             const TitleDataRequest& request, int64_t nowMs) {
  if (!PlayerOf(session, nowMs)) return NotLoggedIn<TitleDataResult>();
  SqliteTransaction transaction(db_);  // one consistent read
  SqliteQuery query(db_, "SELECT key, value FROM title_data");
  std::set<std::string> wanted(request.Keys.begin(), request.Keys.end());
  TitleDataResult result;
  while (query.Step()) {
    // Copied out first because the key is tested against wanted and then moved into the map.
    std::string key = query.Text(0);
    if (wanted.empty() || wanted.contains(key)) result.Data[std::move(key)] = query.Text(1);
  }
  if (query.failed()) return Internal<TitleDataResult>(query);
  return BackendAnswer<TitleDataResult>::Ok(std::move(result));
}

// Filters keys as GetTitleData does, but reads just the rows of the session's own player and adds
// the time of each entry's last update.
BackendAnswer<UserDataResult> BackendDatabase::GetUserData(const std::string& session, const UserDataRequest& request,
                                                           int64_t nowMs) {
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<UserDataResult>();
  SqliteTransaction transaction(db_);
  SqliteQuery query(db_, "SELECT key, value, updated FROM player_data WHERE player_id = ?1");
  query.Bind(1, *player);
  std::set<std::string> wanted(request.Keys.begin(), request.Keys.end());
  UserDataResult result;
  while (query.Step()) {
    std::string key = query.Text(0);
    if (wanted.empty() || wanted.contains(key)) result.Data[std::move(key)] = {query.Text(1), query.Int(2)};
  }
  if (query.failed()) return Internal<UserDataResult>(query);
  return BackendAnswer<UserDataResult>::Ok(std::move(result));
}

// Merges the request into the stored data: keys it names are inserted or replaced, the others stay
// as they are. The entries commit together and share the one timestamp nowMs.
BackendAnswer<UserDataUpdateResult> BackendDatabase::UpdateUserData(const std::string& session,
                                                                    const UserDataUpdateRequest& request,
                                                                    int64_t nowMs) {
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<UserDataUpdateResult>();
  // Every entry is checked before any is written: a refused call writes nothing.
  for (const auto& [key, value] : request.Data)
    if (std::string error = CheckUserDataEntry(key, value); !error.empty())
      return BackendAnswer<UserDataUpdateResult>::Fail(BackendErrorCode::DataTooLarge, error);
  SqliteTransaction transaction(db_);
  if (!transaction.began()) return NotCommitted<UserDataUpdateResult>();
  for (const auto& [key, value] : request.Data) {
    // excluded is SQLite's name for the row that could not be inserted, so an existing key takes
    // the new value and time in the same statement, without a lookup first.
    SqliteQuery upsert(db_,
                       "INSERT INTO player_data (player_id, key, value, updated) VALUES (?1, ?2, ?3, ?4) "
                       "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, updated = excluded.updated");
    if (!upsert.Bind(1, *player).Bind(2, key).Bind(3, value).Bind(4, nowMs).Run())
      return Internal<UserDataUpdateResult>(upsert);
  }
  if (!transaction.Commit()) return NotCommitted<UserDataUpdateResult>();
  return BackendAnswer<UserDataUpdateResult>::Ok({});
}

// The version is the number of reset periods passed since the statistic was registered. With
// first_period 100, a time in period 103 gives version 3. The answer is nullopt when the name has
// no reset rule or no row is read for it, which callers report as an unknown statistic.
std::optional<int> BackendDatabase::CurrentVersion(const std::string& statistic, int64_t nowMs) {
  const std::optional<StatisticReset> reset = ResetOfStatistic(statistic);
  if (!reset) return std::nullopt;
  SqliteQuery query(db_, "SELECT first_period FROM statistics WHERE name = ?1");
  query.Bind(1, statistic);
  if (!query.Step()) return std::nullopt;
  const int64_t first = query.Int(0), now = ResetPeriod(*reset, nowMs);
  if (first >= now) return 0;  // also a clock set back
  // first is below now here, so the unsigned difference is exact even where a signed one could
  // overflow. It is capped before it is narrowed to int.
  return int(std::min<uint64_t>(uint64_t(now) - uint64_t(first), INT_MAX));
}

// Keeps the player's best value per statistic and version. The call is all or nothing: an unknown
// name in third place also drops the first two updates. Within one request a repeated name sees
// the earlier write, so 50 followed by 40 leaves 50.
BackendAnswer<StatisticsUpdateResult> BackendDatabase::UpdatePlayerStatistics(const std::string& session,
                                                                              const StatisticsUpdateRequest& request,
                                                                              int64_t nowMs) {
  using Answer = BackendAnswer<StatisticsUpdateResult>;
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<StatisticsUpdateResult>();
  SqliteTransaction transaction(db_);
  if (!transaction.began()) return NotCommitted<StatisticsUpdateResult>();
  for (const StatisticUpdate& update : request.Statistics) {
    const std::optional<int> version = CurrentVersion(update.StatisticName, nowMs);
    if (!version) return Answer::Fail(BackendErrorCode::StatisticNotFound,
                                      "The title has no statistic '" + update.StatisticName + "'");
    // Looked up in the current version alone, so after a reset the first value counts even when it
    // is lower than the last period's best.
    SqliteQuery stored(db_, "SELECT value FROM stat_values WHERE name = ?1 AND version = ?2 AND player_id = ?3");
    stored.Bind(1, update.StatisticName).Bind(2, int64_t(*version)).Bind(3, *player);
    const bool has = stored.Step();
    if (stored.failed()) return Internal<StatisticsUpdateResult>(stored);
    // An equal value is skipped as well. Writing it would give the row a newer seq and move the
    // player behind others who reached the same value later than they did.
    if (has && stored.Int(0) >= update.Value) continue;  // the best stays
    // The order in which values were reached breaks ties on the boards.
    SqliteQuery write(db_,
                      "INSERT INTO stat_values (name, version, player_id, value, seq) "
                      "VALUES (?1, ?2, ?3, ?4, (SELECT IFNULL(MAX(seq), 0) + 1 FROM stat_values)) "
                      "ON CONFLICT (name, version, player_id) DO UPDATE SET value = excluded.value, seq = excluded.seq");
    // On an improvement both value and seq are replaced, so ties are judged by when the present
    // best was reached and not by the player's first entry.
    if (!write.Bind(1, update.StatisticName).Bind(2, int64_t(*version)).Bind(3, *player).Bind(4, int64_t(update.Value)).Run())
      return Internal<StatisticsUpdateResult>(write);
  }
  if (!transaction.Commit()) return NotCommitted<StatisticsUpdateResult>();
  return Answer::Ok({});
}

// Answers with the number of different shapes the player has reported. Pairs are kept in a set, so
// reporting (1,2), (1,2) and (1,3) gives 1, 1 and 2. The sets are held per player and not per
// session, so a new login goes on counting; nothing is written to the file, and a new
// BackendDatabase starts from zero.
BackendAnswer<ShapeCompletionResult> BackendDatabase::ReportShapeCompletion(const std::string& session,
                                                                           const ShapeCompletionRequest& request,
                                                                           int64_t nowMs) {
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<ShapeCompletionResult>();
  std::set<std::pair<int, int>>& solved = completions_[*player];
  solved.insert({request.PackId, request.ShapeId});
  return BackendAnswer<ShapeCompletionResult>::Ok({int(solved.size())});
}

// Results follow the order of the requested names. A statistic the player has no value for is left
// out, so match entries by name and not by index. An unknown name fails the whole call.
BackendAnswer<PlayerStatisticsResult> BackendDatabase::GetPlayerStatistics(const std::string& session,
                                                                           const PlayerStatisticsRequest& request,
                                                                           int64_t nowMs) {
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<PlayerStatisticsResult>();
  std::vector<std::string> names = request.StatisticNames;
  if (names.empty()) names.assign(std::begin(kStatistics), std::end(kStatistics));
  SqliteTransaction transaction(db_);
  PlayerStatisticsResult result;
  for (const std::string& name : names) {
    // Used here just to test that the statistic exists; the version number itself is not needed.
    if (!CurrentVersion(name, nowMs))
      return BackendAnswer<PlayerStatisticsResult>::Fail(BackendErrorCode::StatisticNotFound,
                                                         "The title has no statistic '" + name + "'");
    // The latest value the player has: from an earlier version when none is in the current one.
    SqliteQuery query(db_,
                      "SELECT value, version FROM stat_values WHERE name = ?1 AND player_id = ?2 "
                      "ORDER BY version DESC LIMIT 1");
    query.Bind(1, name).Bind(2, *player);
    // The version goes along so the caller can tell an old value from a current one: with the last
    // value in version 2 and the board now at 5, the answer says 2.
    if (query.Step()) result.Statistics.push_back({name, ClampToInt(query.Int(0)), ClampToInt(query.Int(1))});
    if (query.failed()) return Internal<PlayerStatisticsResult>(query);
  }
  return BackendAnswer<PlayerStatisticsResult>::Ok(std::move(result));
}

// Reads one page of a board, in two modes. Without aroundPlayer it begins at start; with it, start
// is ignored and worked out from the player's rank. Callers must have checked count and start
// already: SQLite takes a negative LIMIT to mean no limit at all.
BackendAnswer<LeaderboardResult> BackendDatabase::Page(const std::string& statistic, std::optional<int> version,
                                                       int64_t nowMs, const std::optional<std::string>& aroundPlayer,
                                                       int start, int count) {
  using Answer = BackendAnswer<LeaderboardResult>;
  const std::optional<int> current = CurrentVersion(statistic, nowMs);
  if (!current) return Answer::Fail(BackendErrorCode::StatisticNotFound, "The title has no statistic '" + statistic + "'");
  // Versions run from 0 to the current one. An old version nobody scored in is still valid and
  // gives an empty page.
  if (version && (*version < 0 || *version > *current))
    return Answer::Fail(BackendErrorCode::VersionNotFound, "Statistic '" + statistic + "' has no version " +
                                                               std::to_string(*version) + "; the current one is " +
                                                               std::to_string(*current));
  LeaderboardResult result;
  result.Version = version.value_or(*current);
  // Covers the rank, the total and the page, so that they describe the same state of the board and
  // the player's row falls inside the page.
  SqliteTransaction transaction(db_);
  if (aroundPlayer) {
    SqliteQuery mine(db_, "SELECT value, seq FROM stat_values WHERE name = ?1 AND version = ?2 AND player_id = ?3");
    mine.Bind(1, statistic).Bind(2, int64_t(result.Version)).Bind(3, *aroundPlayer);
    if (!mine.Step()) {
      if (mine.failed()) return Internal<LeaderboardResult>(mine);
      return Answer::Ok(std::move(result));  // no value in this version: no rows
    }
    // The rank is the number of rows ahead: higher values, or the same value with a smaller seq.
    // With 90, 80 (seq 2) and 80 (seq 7), the last player has rank 2, counting from 0. This
    // condition must match the ORDER BY of the page query below, or the page would be centred on
    // the wrong row.
    SqliteQuery rank(db_,
                     "SELECT (SELECT COUNT(*) FROM stat_values WHERE name = ?1 AND version = ?2 AND "
                     "(value > ?3 OR (value = ?3 AND seq < ?4))), "
                     "(SELECT COUNT(*) FROM stat_values WHERE name = ?1 AND version = ?2)");
    rank.Bind(1, statistic).Bind(2, int64_t(result.Version)).Bind(3, mine.Int(0)).Bind(4, mine.Int(1));
    // A SELECT of two counts yields one row even for an empty board, so getting none can only mean
    // an error.
    if (!rank.Step()) return Internal<LeaderboardResult>(rank);
    // For position 50 of 200 and count 11, start is 50 - 5 = 45. Position 198 would give 193,
    // which is pulled back to 189 so the page stays full. On a board of 3 with count 10 the limit
    // is -7, which is raised to 0. An even count shows one more row below the player than above.
    const int64_t position = rank.Int(0), total = rank.Int(1);
    // The player's row in the middle of the page, the page kept inside the board.
    start = int(std::max<int64_t>(0, std::min<int64_t>(position - (count - 1) / 2, total - count)));
  }
  // The LEFT JOIN keeps a score whose account row is missing, and a player without a name gets an
  // empty one. The ordering follows the stat_rank index, so SQLite can read the rows in rank order
  // without sorting the board.
  SqliteQuery page(db_,
                   "SELECT v.player_id, IFNULL(a.display_name, ''), v.value FROM stat_values v "
                   "LEFT JOIN accounts a ON a.player_id = v.player_id WHERE v.name = ?1 AND v.version = ?2 "
                   "ORDER BY v.value DESC, v.seq ASC LIMIT ?3 OFFSET ?4");
  page.Bind(1, statistic).Bind(2, int64_t(result.Version)).Bind(3, int64_t(count)).Bind(4, int64_t(start));
  // Positions count from 0 over the whole board, not within the page. Held in 64 bits so that
  // counting up from a start near INT_MAX does not overflow before the clamp.
  int64_t position = start;
  while (page.Step())
    result.Leaderboard.push_back({page.Text(0), page.Text(1), ClampToInt(position++), ClampToInt(page.Int(2))});
  if (page.failed()) return Internal<LeaderboardResult>(page);
  return Answer::Ok(std::move(result));
}

// A page from a fixed position. A start beyond the end gives an empty page and no error.
BackendAnswer<LeaderboardResult> BackendDatabase::GetLeaderboard(const std::string& session,
                                                                 const LeaderboardRequest& request, int64_t nowMs) {
  using Answer = BackendAnswer<LeaderboardResult>;
  if (!PlayerOf(session, nowMs)) return NotLoggedIn<LeaderboardResult>();
  if (request.StartPosition < 0)
    return Answer::Fail(BackendErrorCode::InvalidRequest, "StartPosition must not be negative");
  // 0 is allowed and returns no rows, just the version, which is a cheap way to ask for the
  // current one. A negative count must not get through, since it would lift the LIMIT in Page.
  if (request.MaxResultsCount < 0 || request.MaxResultsCount > kMaxLeaderboardResults)
    return Answer::Fail(BackendErrorCode::InvalidRequest, "MaxResultsCount must be 0 to 100");
  return Page(request.StatisticName, request.Version, nowMs, std::nullopt, request.StartPosition,
              request.MaxResultsCount);
}

// The page that holds the session's own player, near the middle where the board allows. A player
// without a value in that version gets no rows.
BackendAnswer<LeaderboardResult> BackendDatabase::GetLeaderboardAroundPlayer(
    const std::string& session, const LeaderboardAroundPlayerRequest& request, int64_t nowMs) {
  using Answer = BackendAnswer<LeaderboardResult>;
  const std::optional<std::string> player = PlayerOf(session, nowMs);
  if (!player) return NotLoggedIn<LeaderboardResult>();
  // At least 1 here, unlike GetLeaderboard, because the page has to have room for the player's own
  // row.
  if (request.MaxResultsCount < 1 || request.MaxResultsCount > kMaxLeaderboardResults)
    return Answer::Fail(BackendErrorCode::InvalidRequest, "MaxResultsCount must be 1 to 100");
  // The 0 has no effect: Page replaces start once it knows the player's rank.
  return Page(request.StatisticName, request.Version, nowMs, player, 0, request.MaxResultsCount);
}

// Looks up a device's account without a BackendDatabase or a session. It opens the file read-only
// and skips Prepare, so it neither creates nor alters tables. On nullopt the reason is in error,
// if the caller passed one; on success error is left untouched.
std::optional<StoredAccount> ReadAccountOfDevice(const std::filesystem::path& file, const std::string& deviceId,
                                                 std::string* error) {
  auto fail = [&](std::string why) -> std::optional<StoredAccount> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  // Tested first to give a missing file its own message; the read-only open below would not create
  // it but would fail with a vaguer one.
  if (!std::filesystem::exists(file, ec)) return fail("there is no backend file at " + file.string());
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Closes the handle on all the returns below, including the one after a failed open. The query
  // is declared after it and is therefore destroyed before it.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (rc != SQLITE_OK) return fail("cannot read " + file.string());
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  SqliteQuery query(raw, "SELECT player_id, IFNULL(display_name, ''), created FROM accounts WHERE device_id = ?1");
  query.Bind(1, deviceId);
  // No row has two meanings: the read failed, or this device has no account. failed() is asked
  // first so an error is not passed off as a missing account.
  if (!query.Step()) {
    if (query.failed()) return fail("cannot read " + file.string() + ": " + query.error());
    return fail("no account has signed in from this data folder yet");
  }
  // created is passed on in the milliseconds that Login stored, and a player who never chose a
  // name has an empty one.
  return StoredAccount{query.Text(0), deviceId, query.Text(1), query.Int(2)};
}

}  // namespace ub
