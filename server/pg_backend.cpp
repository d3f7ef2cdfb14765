/*
 * Answers the game's backend calls from PostgreSQL. A call checks what it can of its request
 * first, then runs its queries as a lambda inside Run: one transaction on one pooled connection,
 * committed only when the lambda returns a result. Prepare has to come first, because it loads the
 * first reset periods from which VersionAt derives a statistic's current version.
 * ReportShapeCompletion records solved shapes, and UpdatePlayerStatistics holds scores against
 * their number when score checks are on. It also keeps stat_counts in step with stat_values, from
 * which Page works out a rank without counting the whole board.
 */
#include "server/pg_backend.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>
#include <vector>

#include "core/shape_check.h"
#include "engine/log.h"
#include "services/backend_rules.h"

namespace ub {
namespace {

// Prepare registers these names and dereferences ResetOfStatistic for each, so a name added here
// needs a reset rule there as well. GetPlayerStatistics returns this list when the request names
// none.
constexpr const char* kStatistics[] = {kStatisticScore, kStatisticScoreDaily, kStatisticScoreWeekly};
// Far above what the game sends in one call, far below what would keep a connection busy.
constexpr size_t kMaxKeysPerCall = 100;
constexpr size_t kMaxStatisticsPerCall = 10;
constexpr size_t kMaxLoginIdLength = 100;
constexpr size_t kMaxStrokeDots = 2 * kMaxShapeEdges + 1;

template <class T>
BackendAnswer<T> Fail(BackendErrorCode code, std::string message) {
  return BackendAnswer<T>::Fail(code, std::move(message));
}

// SQLSTATE classes that mean the database is not there to serve now (it stops, starts
// or is out of connections), as opposed to a fault in the call.
bool Unavailable(const pqxx::sql_error& e) {
  // For example 57P01, sent when an administrator shuts the server down, counts as unavailable,
  // while 23505, a unique violation, does not.
  const std::string state = e.sqlstate();
  return state.starts_with("08") || state.starts_with("57") || state == "53300";
}

// Runs work(transaction) on a pooled connection and turns database failures into errors.
template <class T, class Work>
BackendAnswer<T> Run(PgPool& pool, Work work) {
  // Declared outside the try so the handlers can still mark the connection; it is empty there when
  // Acquire itself threw. The transaction lives inside, so it has ended before a handler runs.
  std::optional<PgPool::Lease> lease;
  try {
    lease.emplace(pool.Acquire());
    pqxx::work t(**lease);
    BackendAnswer<T> answer = work(t);
    // Without a result the transaction is not committed and its destructor rolls it back, so work
    // may refuse a call halfway through its writes and leave nothing behind.
    if (answer.result) t.commit();
    return answer;
  } catch (const pqxx::broken_connection& e) {
    if (lease) lease->MarkBroken();
    return Fail<T>(BackendErrorCode::ServiceUnavailable, "The backend's database cannot be reached");
  } catch (const pqxx::sql_error& e) {
    // A failed statement usually leaves the connection usable, so it goes back to the pool
    // unmarked unless the state or the closed connection says otherwise.
    if (lease && (Unavailable(e) || !(**lease).is_open())) {
      lease->MarkBroken();
      return Fail<T>(BackendErrorCode::ServiceUnavailable, "The backend's database cannot be reached");
    }
    Log::Error(std::string("Backend server: database error: ") + e.what());
    // UpdateDisplayName relies on this code: a violated unique index ends up here, and it then
    // looks whether the name was the cause.
    return Fail<T>(BackendErrorCode::InternalError, "The backend could not read or write its records");
  } catch (const pqxx::in_doubt_error& e) {
    // The connection was lost while committing, so the writes may or may not have taken effect. A
    // caller that repeats the call must be prepared for either.
    if (lease) lease->MarkBroken();
    return Fail<T>(BackendErrorCode::ServiceUnavailable, "The backend's database went away during the call");
  } catch (const std::exception& e) {
    // Covers what the handlers above do not, such as a value that fails to convert. The state of
    // the connection is not known here, so it is given up rather than reused.
    if (lease) lease->MarkBroken();
    Log::Error(std::string("Backend server: ") + e.what());
    return Fail<T>(BackendErrorCode::ServiceUnavailable, "The backend's database cannot be reached");
  }
}

// Counts arrive from SQL as 64-bit numbers; 3000000000 becomes 2147483647 instead of wrapping to a
// negative value.
int ClampToInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

std::optional<AccountRecord> ReadAccount(pqxx::work& t, const std::string& player) {
  pqxx::result r = t.exec_params("SELECT created, COALESCE(display_name, '') FROM accounts WHERE player_id = $1", player);
  if (r.empty()) return std::nullopt;
  AccountRecord account;
  account.PlayerId = player;
  account.Created = r[0][0].as<long long>();
  account.TitleInfo = TitleInfoRecord{r[0][1].as<std::string>(), account.Created};
  return account;
}

// The current version of a statistic from its first reset period; nullopt for a name the
// title does not have.
std::optional<int> VersionAt(const std::map<std::string, int64_t>& firstPeriods, const std::string& statistic,
                             int64_t nowMs) {
  const std::optional<StatisticReset> reset = ResetOfStatistic(statistic);
  auto it = firstPeriods.find(statistic);
  if (!reset || it == firstPeriods.end()) return std::nullopt;
  // The version is the number of reset periods since the first one: a first period of 100 and a
  // current one of 107 give version 7.
  const int64_t now = ResetPeriod(*reset, nowMs);
  if (it->second >= now) return 0;  // also a clock set back
  // Subtracting as unsigned avoids signed overflow when the two periods lie very far apart; the
  // result is then capped to fit an int.
  return int(std::min<uint64_t>(uint64_t(now) - uint64_t(it->second), INT_MAX));
}

}  // namespace

bool PgBackend::Prepare(int64_t nowMs, const std::map<std::string, std::string>& titleData, std::string& error) {
  BackendAnswer<bool> answer = Run<bool>(pool_, [&](pqxx::work& t) {
    // The first period is written once and kept on later starts. Overwriting it would bring the
    // version back to 0 and mix new values with the rows of the oldest periods.
    for (const char* name : kStatistics)
      t.exec_params("INSERT INTO statistics (name, first_period) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING", name,
                    (long long)ResetPeriod(*ResetOfStatistic(name), nowMs));
    // Sessions of players who never came back would pile up: each start drops the ended ones.
    t.exec_params("DELETE FROM sessions WHERE expires <= $1", (long long)nowMs);
    // Read back instead of using the periods computed above, because a row may date from an
    // earlier start. The calls read this map without a lock, so it has to be filled before any of
    // them is served.
    for (const auto& row : t.exec("SELECT name, first_period FROM statistics"))
      firstPeriods_[row[0].as<std::string>()] = row[1].as<long long>();
    // Clearing the table first drops keys that the source no longer has. Both steps share the
    // transaction, so a concurrent reader sees the old set or the new one, not an empty table.
    t.exec("DELETE FROM title_data");
    for (const auto& [key, value] : titleData)
      t.exec_params("INSERT INTO title_data (key, value) VALUES ($1, $2)", key, value);
    return BackendAnswer<bool>::Ok(true);
  });
  if (!answer.result) error = answer.error.ErrorMessage;
  return bool(answer.result);
}

std::optional<std::string> PgBackend::PlayerOf(const std::string& session, int64_t nowMs) {
  if (session.empty() || session.size() > 128) return std::nullopt;
  BackendAnswer<std::string> answer = Run<std::string>(pool_, [&](pqxx::work& t) {
    // The table holds a hash of the ticket, not the ticket, so this expression must match the one
    // Login stores with. A session whose expiry equals nowMs is already over, in line with the
    // deletes that use expires <= now.
    pqxx::result r = t.exec_params(
        "SELECT player_id FROM sessions WHERE token_hash = sha256(convert_to($1, 'UTF8')) AND expires > $2", session,
        (long long)nowMs);
    if (r.empty()) return Fail<std::string>(BackendErrorCode::NotLoggedIn, "");
    return BackendAnswer<std::string>::Ok(r[0][0].as<std::string>());
  });
  // NotLoggedIn becomes an empty result below; only a failing database throws, so that an outage
  // is not taken for an ended session.
  if (answer.error.code == BackendErrorCode::ServiceUnavailable || answer.error.code == BackendErrorCode::InternalError)
    throw std::runtime_error(answer.error.ErrorMessage);
  return answer.result;
}

BackendAnswer<LoginResult> PgBackend::Login(const char* idColumn, const std::string& id, bool createAccount,
                                            const std::optional<LoginInfoRequest>& info, int64_t nowMs) {
  // Checked before a connection is borrowed; size() counts bytes, so the limit is on the encoded
  // length.
  if (id.empty() || id.size() > kMaxLoginIdLength || !CharacterCount(id))
    return Fail<LoginResult>(BackendErrorCode::InvalidRequest,
                             std::string("The login needs a ") + idColumn + " of 1 to 100 characters");
  // idColumn is one of two fixed names, never text from the request.
  const std::string column = idColumn;
  return Run<LoginResult>(pool_, [&](pqxx::work& t) {
    LoginResult result;
    pqxx::result found = t.exec_params("SELECT player_id FROM accounts WHERE " + column + " = $1", id);
    if (found.empty()) {
      if (!createAccount) return Fail<LoginResult>(BackendErrorCode::AccountNotFound, "No account has this id");
      const std::string player = RandomHex(16);
      // Two first logins with the same id can both have found no account. The insert of the later
      // one waits for the other transaction and then adds nothing, which shows as an empty
      // RETURNING result.
      pqxx::result made = t.exec_params("INSERT INTO accounts (player_id, " + column + ", created) VALUES ($1, $2, $3) "
                                        "ON CONFLICT (" + column + ") DO NOTHING RETURNING player_id",
                                        player, id, (long long)nowMs);
      // At the default isolation level each statement sees what was committed before it began, so
      // this second look finds the account the other login has just made.
      if (made.empty()) found = t.exec_params("SELECT player_id FROM accounts WHERE " + column + " = $1", id);
      result.NewlyCreated = !made.empty();
      // at(0) throws if the row is still not there, and Run turns that into an error instead of
      // handing out a session without a player.
      result.PlayerId = made.empty() ? found.at(0)[0].as<std::string>() : player;
    } else {
      result.PlayerId = found[0][0].as<std::string>();
    }
    if (info && info->GetUserAccountInfo) result.InfoResultPayload = LoginInfoPayload{ReadAccount(t, result.PlayerId)};
    result.SessionTicket = RandomHex(64);  // 256 bits from the system's entropy
    // Only the player's ended sessions go; live ones stay, so logging in on a second device does
    // not log out the first.
    t.exec_params("DELETE FROM sessions WHERE player_id = $1 AND expires <= $2", result.PlayerId, (long long)nowMs);
    t.exec_params("INSERT INTO sessions (token_hash, player_id, expires) VALUES (sha256(convert_to($1, 'UTF8')), $2, $3)",
                  result.SessionTicket, result.PlayerId, (long long)(nowMs + kSessionLifetimeMs));
    return BackendAnswer<LoginResult>::Ok(std::move(result));
  });
}

BackendAnswer<LoginResult> PgBackend::LoginWithDeviceId(const DeviceIdLoginRequest& request, int64_t nowMs) {
  // A request without a title id is accepted; one that names a different title is refused before
  // any query.
  if (!request.TitleId.empty() && request.TitleId != settings_.titleId)
    return Fail<LoginResult>(BackendErrorCode::InvalidTitleId, "This backend serves another title");
  return Login("device_id", request.AndroidDeviceId, request.CreateAccount, request.InfoRequestParameters, nowMs);
}

BackendAnswer<LoginResult> PgBackend::LoginWithCustomId(const CustomIdLoginRequest& request, int64_t nowMs) {
  if (!request.TitleId.empty() && request.TitleId != settings_.titleId)
    return Fail<LoginResult>(BackendErrorCode::InvalidTitleId, "This backend serves another title");
  return Login("custom_id", request.CustomId, request.CreateAccount, request.InfoRequestParameters, nowMs);
}

BackendAnswer<AccountInfoResult> PgBackend::GetAccountInfo(const std::string& player) {
  return Run<AccountInfoResult>(pool_, [&](pqxx::work& t) {
    std::optional<AccountRecord> account = ReadAccount(t, player);
    if (!account) return Fail<AccountInfoResult>(BackendErrorCode::AccountNotFound, "The account is gone");
    return BackendAnswer<AccountInfoResult>::Ok({std::move(*account)});
  });
}

BackendAnswer<UnlinkResult> PgBackend::UnlinkGameService(const std::string&) {
  // This backend links no platform accounts, so there is never one to unlink.
  return Fail<UnlinkResult>(BackendErrorCode::AccountNotLinked, "The player has no platform game-service account linked");
}

BackendAnswer<DisplayNameResult> PgBackend::UpdateDisplayName(const std::string& player,
                                                              const DisplayNameRequest& request) {
  NameCheck check = CheckDisplayName(request.DisplayName);
  // From here on check.name is what gets compared, stored and returned, not the text of the
  // request.
  if (!check.error.empty()) return Fail<DisplayNameResult>(BackendErrorCode::InvalidDisplayName, check.error);
  BackendAnswer<DisplayNameResult> answer = Run<DisplayNameResult>(pool_, [&](pqxx::work& t) {
    // The player's own row is left out, so setting the same name again succeeds.
    if (!t.exec_params("SELECT 1 FROM accounts WHERE display_name = $1 AND player_id <> $2", check.name, player).empty())
      return Fail<DisplayNameResult>(BackendErrorCode::NameNotAvailable, "Another player has this name");
    t.exec_params("UPDATE accounts SET display_name = $1 WHERE player_id = $2", check.name, player);
    return BackendAnswer<DisplayNameResult>::Ok({check.name});
  });
  // Two players taking the same free name at once: the unique index lets one through.
  if (answer.error.code == BackendErrorCode::InternalError)
    if (!Run<bool>(pool_, [&](pqxx::work& t) {
           // The failed transaction has been rolled back, so this look runs in a new one. A row
           // with the name means that another player got it first; if the name is still free, the
           // cause was something else and the InternalError below stands.
           return t.exec_params("SELECT 1 FROM accounts WHERE display_name = $1", check.name).empty()
                      ? BackendAnswer<bool>::Ok(true)
                      : Fail<bool>(BackendErrorCode::NameNotAvailable, "");
         }).result)
      return Fail<DisplayNameResult>(BackendErrorCode::NameNotAvailable, "Another player has this name");
  return answer;
}

BackendAnswer<TitleDataResult> PgBackend::GetTitleData(const TitleDataRequest& request) {
  if (request.Keys.size() > kMaxKeysPerCall)
    return Fail<TitleDataResult>(BackendErrorCode::InvalidRequest, "At most 100 keys a call");
  // An empty set stands for all keys. A key that does not exist is no error, it is just absent
  // from the result, and a key asked for twice counts once.
  const std::set<std::string> wanted(request.Keys.begin(), request.Keys.end());
  return Run<TitleDataResult>(pool_, [&](pqxx::work& t) {
    TitleDataResult result;
    for (const auto& row : t.exec("SELECT key, value FROM title_data")) {
      std::string key = row[0].as<std::string>();
      if (wanted.empty() || wanted.contains(key)) result.Data[std::move(key)] = row[1].as<std::string>();
    }
    return BackendAnswer<TitleDataResult>::Ok(std::move(result));
  });
}

BackendAnswer<UserDataResult> PgBackend::GetUserData(const std::string& player, const UserDataRequest& request) {
  if (request.Keys.size() > kMaxKeysPerCall)
    return Fail<UserDataResult>(BackendErrorCode::InvalidRequest, "At most 100 keys a call");
  const std::set<std::string> wanted(request.Keys.begin(), request.Keys.end());
  return Run<UserDataResult>(pool_, [&](pqxx::work& t) {
    UserDataResult result;
    // All of the player's rows are read and the wanted ones picked here, by the same rules as for
    // title data.
    for (const auto& row : t.exec_params("SELECT key, value, updated FROM player_data WHERE player_id = $1", player)) {
      std::string key = row[0].as<std::string>();
      if (wanted.empty() || wanted.contains(key))
        result.Data[std::move(key)] = {row[1].as<std::string>(), row[2].as<long long>()};
    }
    return BackendAnswer<UserDataResult>::Ok(std::move(result));
  });
}

BackendAnswer<UserDataUpdateResult> PgBackend::UpdateUserData(const std::string& player,
                                                              const UserDataUpdateRequest& request, int64_t nowMs) {
  if (request.Data.size() > kMaxKeysPerCall)
    return Fail<UserDataUpdateResult>(BackendErrorCode::InvalidRequest, "At most 100 keys a call");
  // Every entry is checked before any is written: a refused call writes nothing.
  for (const auto& [key, value] : request.Data)
    if (std::string error = CheckUserDataEntry(key, value); !error.empty())
      return Fail<UserDataUpdateResult>(BackendErrorCode::DataTooLarge, error);
  return Run<UserDataUpdateResult>(pool_, [&](pqxx::work& t) {
    // One transaction covers all entries, so a failure at the third undoes the first two. They
    // share one update time, and stored keys that the request does not name stay as they are.
    for (const auto& [key, value] : request.Data)
      t.exec_params("INSERT INTO player_data (player_id, key, value, updated) VALUES ($1, $2, $3, $4) "
                    "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, updated = excluded.updated",
                    player, key, value, (long long)nowMs);
    return BackendAnswer<UserDataUpdateResult>::Ok({});
  });
}

BackendAnswer<ShapeCompletionResult> PgBackend::ReportShapeCompletion(const std::string& player,
                                                                      const ShapeCompletionRequest& request,
                                                                      int64_t nowMs) {
  // The checks go from cheap to costly: the shape must exist and the stroke be of bounded length
  // before Solves is given the stroke.
  if (!strokes_.HasShape(request.PackId, request.ShapeId))
    return Fail<ShapeCompletionResult>(BackendErrorCode::InvalidRequest, "The game has no such shape");
  if (request.Stroke.size() > kMaxStrokeDots)
    return Fail<ShapeCompletionResult>(BackendErrorCode::InvalidRequest, "The stroke is longer than any shape's");
  if (!strokes_.Solves(request.PackId, request.ShapeId, request.Stroke)) {
    Log::Info("Backend server: player " + player + " reported a stroke that does not solve shape " +
              std::to_string(request.PackId) + "/" + std::to_string(request.ShapeId));
    return Fail<ShapeCompletionResult>(BackendErrorCode::StrokeNotSolved, "The stroke does not solve the shape");
  }
  return Run<ShapeCompletionResult>(pool_, [&](pqxx::work& t) {
    // Reporting a shape that is already recorded is no error: the first row and its time stay, and
    // the player still gets the count.
    t.exec_params("INSERT INTO completions (player_id, pack_id, shape_id, completed) VALUES ($1, $2, $3, $4) "
                  "ON CONFLICT DO NOTHING",
                  player, request.PackId, request.ShapeId, (long long)nowMs);
    // This is the same count that UpdatePlayerStatistics compares scores with, so a completion has
    // to be reported before the score that includes it.
    pqxx::result n = t.exec_params("SELECT count(*) FROM completions WHERE player_id = $1", player);
    return BackendAnswer<ShapeCompletionResult>::Ok({ClampToInt(n[0][0].as<long long>())});
  });
}

BackendAnswer<StatisticsUpdateResult> PgBackend::UpdatePlayerStatistics(const std::string& player,
                                                                        const StatisticsUpdateRequest& request,
                                                                        int64_t nowMs) {
  using Answer = BackendAnswer<StatisticsUpdateResult>;
  if (request.Statistics.size() > kMaxStatisticsPerCall)
    return Fail<StatisticsUpdateResult>(BackendErrorCode::InvalidRequest, "At most 10 statistics a call");
  std::vector<std::pair<StatisticUpdate, int>> updates;
  int highest = INT_MIN;
  for (const StatisticUpdate& update : request.Statistics) {
    // Versions are settled from nowMs before the transaction starts, and one unknown name refuses
    // the whole call before anything is written.
    const std::optional<int> version = VersionAt(firstPeriods_, update.StatisticName, nowMs);
    if (!version)
      return Fail<StatisticsUpdateResult>(BackendErrorCode::StatisticNotFound,
                                          "The title has no statistic '" + update.StatisticName + "'");
    updates.push_back({update, *version});
    highest = std::max(highest, update.Value);
  }
  // One order for the rows every call locks, so two calls never wait on each other.
  std::sort(updates.begin(), updates.end(),
            [](const auto& a, const auto& b) { return a.first.StatisticName < b.first.StatisticName; });
  return Run<StatisticsUpdateResult>(pool_, [&](pqxx::work& t) {
    if (settings_.checkScores && !updates.empty()) {
      const long long verified =
          t.exec_params("SELECT count(*) FROM completions WHERE player_id = $1", player)[0][0].as<long long>();
      // One test on the highest value covers them all. With values 12, 3 and 5 the player needs at
      // least 12 completions; with 11 the call is refused as a whole, the 3 and the 5 included.
      // Daily and weekly scores are held to the same all-time count.
      if (highest > verified) {
        Log::Error("Backend server: refused score " + std::to_string(highest) + " of player " + player + ": " +
                   std::to_string(verified) + " shapes verified");
        return Fail<StatisticsUpdateResult>(BackendErrorCode::ScoreNotVerified,
                                            "The score is above the shapes verified for this player");
      }
    }
    // (name, version, value) -> change in players: applied last, in this order, so the
    // shared count rows are locked briefly and always in the same order.
    std::map<std::tuple<std::string, int, int>, int> counts;
    for (const auto& [update, version] : updates) {
      // The player's row is locked before the counts change, so the counts follow the rows.
      std::optional<int> old;
      pqxx::result mine = t.exec_params(
          "SELECT value FROM stat_values WHERE name = $1 AND version = $2 AND player_id = $3 FOR UPDATE",
          update.StatisticName, version, player);
      // FOR UPDATE cannot lock a row that does not exist yet, so a player's first value in a
      // version is settled by the insert. If that adds nothing, a parallel call has won and its
      // row is now read and locked instead.
      if (mine.empty()) {
        if (t.exec_params("INSERT INTO stat_values (name, version, player_id, value, seq) "
                          "VALUES ($1, $2, $3, $4, nextval('stat_seq')) ON CONFLICT DO NOTHING RETURNING 1",
                          update.StatisticName, version, player, update.Value)
                .empty()) {
          // Another call of the player's made the row first: take the ordinary path on it.
          mine = t.exec_params(
              "SELECT value FROM stat_values WHERE name = $1 AND version = $2 AND player_id = $3 FOR UPDATE",
              update.StatisticName, version, player);
        }
      }
      if (!mine.empty()) {
        old = mine[0][0].as<int>();
        // An equal value is skipped as well: writing it would draw a new seq and move the player
        // behind others with the same score.
        if (*old >= update.Value) continue;  // the best stays
        // The new seq places the player after those who reached this value earlier, since ties are
        // ordered by ascending seq.
        t.exec_params("UPDATE stat_values SET value = $4, seq = nextval('stat_seq') "
                      "WHERE name = $1 AND version = $2 AND player_id = $3",
                      update.StatisticName, version, player, update.Value);
        // Raising 5 to 8 takes one player from the count of 5 and, below, adds one to the count of
        // 8. A first value of 8 has no old one and only adds.
        --counts[{update.StatisticName, version, *old}];
      }
      // Changes in one call add up before they are written: the same statistic sent as 5 and then
      // 8 by a new player leaves 0 for 5 and +1 for 8.
      ++counts[{update.StatisticName, version, update.Value}];
    }
    // The database adds the change to the count it holds at that moment, so parallel calls by
    // different players do not overwrite each other's changes.
    for (const auto& [key, change] : counts)
      t.exec_params("INSERT INTO stat_counts (name, version, value, players) VALUES ($1, $2, $3, $4) "
                    "ON CONFLICT (name, version, value) DO UPDATE SET players = stat_counts.players + excluded.players",
                    std::get<0>(key), std::get<1>(key), std::get<2>(key), change);
    return Answer::Ok({});
  });
}

BackendAnswer<PlayerStatisticsResult> PgBackend::GetPlayerStatistics(const std::string& player,
                                                                     const PlayerStatisticsRequest& request,
                                                                     int64_t nowMs) {
  if (request.StatisticNames.size() > kMaxStatisticsPerCall)
    return Fail<PlayerStatisticsResult>(BackendErrorCode::InvalidRequest, "At most 10 statistics a call");
  std::vector<std::string> names = request.StatisticNames;
  if (names.empty()) names.assign(std::begin(kStatistics), std::end(kStatistics));
  // All names are checked before the query, so one unknown name fails the call instead of giving a
  // partial answer.
  for (const std::string& name : names)
    if (!VersionAt(firstPeriods_, name, nowMs))
      return Fail<PlayerStatisticsResult>(BackendErrorCode::StatisticNotFound, "The title has no statistic '" + name + "'");
  return Run<PlayerStatisticsResult>(pool_, [&](pqxx::work& t) {
    PlayerStatisticsResult result;
    for (const std::string& name : names) {
      // The latest value the player has: from an earlier version when none is in the current one.
      pqxx::result r = t.exec_params("SELECT value, version FROM stat_values WHERE name = $1 AND player_id = $2 "
                                     "ORDER BY version DESC LIMIT 1",
                                     name, player);
      // The version goes out with the value so the client can tell an old score from a current
      // one, say version 6 while the current one is 7. A statistic the player has no value in is
      // left out.
      if (!r.empty()) result.Statistics.push_back({name, r[0][0].as<int>(), r[0][1].as<int>()});
    }
    return BackendAnswer<PlayerStatisticsResult>::Ok(std::move(result));
  });
}

BackendAnswer<LeaderboardResult> PgBackend::Page(const std::string& statistic, std::optional<int> version,
                                                 int64_t nowMs, const std::optional<std::string>& aroundPlayer,
                                                 int start, int count) {
  using Answer = BackendAnswer<LeaderboardResult>;
  const std::optional<int> current = VersionAt(firstPeriods_, statistic, nowMs);
  if (!current) return Fail<LeaderboardResult>(BackendErrorCode::StatisticNotFound, "The title has no statistic '" + statistic + "'");
  // Versions count from 0, so with a current version of 7 the valid ones are 0 to 7; none given
  // means the current one.
  if (version && (*version < 0 || *version > *current))
    return Fail<LeaderboardResult>(BackendErrorCode::VersionNotFound,
                                   "Statistic '" + statistic + "' has no version " + std::to_string(*version) +
                                       "; the current one is " + std::to_string(*current));
  LeaderboardResult result;
  result.Version = version.value_or(*current);
  return Run<LeaderboardResult>(pool_, [&](pqxx::work& t) {
    // Turns query rows of id, name and value into entries with consecutive positions from
    // firstPosition. reversed is for a query that walks up the board from the player and so
    // returns its rows in the opposite order.
    auto rows = [&](const pqxx::result& r, int firstPosition, bool reversed) {
      std::vector<LeaderboardEntry> out;
      for (const auto& row : r)
        out.push_back({row[0].as<std::string>(), row[1].as<std::string>(), 0, row[2].as<int>()});
      if (reversed) std::reverse(out.begin(), out.end());
      for (size_t i = 0; i < out.size(); ++i) out[i].Position = firstPosition + int(i);
      return out;
    };
    const char* select =
        "SELECT v.player_id, COALESCE(a.display_name, ''), v.value FROM stat_values v "
        "JOIN accounts a ON a.player_id = v.player_id WHERE v.name = $1 AND v.version = $2 ";
    if (!aroundPlayer) {
      // The board's order is value descending, then seq ascending, so the first to reach a score
      // stays ahead. The rank and the two side queries below must use the same order. Positions
      // count from 0, which makes the offset the position of the first row.
      result.Leaderboard = rows(t.exec_params(std::string(select) + "ORDER BY v.value DESC, v.seq ASC LIMIT $3 OFFSET $4",
                                              statistic, result.Version, count, start),
                                start, false);
      return Answer::Ok(std::move(result));
    }
    pqxx::result mine = t.exec_params(
        "SELECT value, seq FROM stat_values WHERE name = $1 AND version = $2 AND player_id = $3", statistic,
        result.Version, *aroundPlayer);
    if (mine.empty()) return Answer::Ok(std::move(result));  // no value in this version: no rows
    const int value = mine[0][0].as<int>();
    const long long seq = mine[0][1].as<long long>();
    // The position is the number of players ahead: those with a higher value, summed from
    // stat_counts, plus those with the same value and a smaller seq. With 3 players above 10 and
    // the player third to reach 10, that is 3 + 2 = 5.
    const long long position =
        t.exec_params("SELECT (SELECT COALESCE(sum(players), 0) FROM stat_counts WHERE name = $1 AND version = $2 "
                      "AND value > $3) + "
                      "(SELECT count(*) FROM stat_values WHERE name = $1 AND version = $2 AND value = $3 AND seq < $4)",
                      statistic, result.Version, value, seq)[0][0]
            .as<long long>();
    // Up to count - 1 rows on each side, then the player's row centred with the page kept
    // inside the board: the same window as counting the whole board, without counting it.
    // Each side in two index ranges (the player's own value, then the values past it), so
    // neither walks the rows of a crowded value one by one.
    const auto side = [&](const char* same, const char* past, const char* order) {
      // Each inner range may give count - 1 rows, so the outer LIMIT cuts the two together to the
      // nearest count - 1. The spliced pieces are the fixed strings below; values from the request
      // go in as parameters.
      return t.exec_params(std::string("SELECT u.player_id, COALESCE(a.display_name, ''), u.value FROM ("
                                       "(SELECT player_id, value, seq FROM stat_values WHERE name = $1 AND version = $2 "
                                       "AND value = $3 AND ") + same + " LIMIT $5) UNION ALL "
                               "(SELECT player_id, value, seq FROM stat_values WHERE name = $1 AND version = $2 AND " +
                               past + " LIMIT $5)) u JOIN accounts a ON a.player_id = u.player_id ORDER BY " + order +
                               " LIMIT $5",
                           statistic, result.Version, value, seq, count - 1);
    };
    // Walks away from the player, nearest first: the later seqs among equal values, then the next
    // higher values. In board order with the limit it would return the top of the board instead of
    // the neighbours.
    pqxx::result above = side("seq < $4 ORDER BY seq DESC", "value > $3 ORDER BY value ASC, seq DESC",
                              "u.value ASC, u.seq DESC");
    pqxx::result below = side("seq > $4 ORDER BY seq ASC", "value < $3 ORDER BY value DESC, seq ASC",
                              "u.value DESC, u.seq ASC");
    // With count = 10 the player gets 4 rows above and 5 below when both sides have enough.
    int before = (count - 1) / 2, after = count - 1 - before;
    const int haveAbove = int(above.size()), haveBelow = int(below.size());
    // Near the bottom, unused places below go to rows above: with count = 10, 20 rows above and 2
    // below, before becomes min(20, 7) = 7 and after 2, again 10 rows with the player.
    if (haveBelow < after) before = std::min(haveAbove, count - 1 - haveBelow);
    before = std::min(before, haveAbove);
    // Near the top it works the other way: with 1 row above, before is 1 and after may grow to 10
    // - 1 - 1 = 8.
    after = std::min(haveBelow, count - 1 - before);
    std::vector<LeaderboardEntry> up = rows(above, 0, true);
    // The first row's place on the board: a player at position 5 with 4 rows before starts the
    // page at 1.
    const int first = ClampToInt(position - before);
    // After the reversal the rows nearest the player are at the end of up, so the last ones are
    // taken; down keeps its nearest rows at the front.
    result.Leaderboard.assign(up.end() - before, up.end());
    // The player's own row is read through the same join as the others, which brings in the
    // display name.
    pqxx::result me = t.exec_params(std::string(select) + "AND v.player_id = $3", statistic, result.Version,
                                    *aroundPlayer);
    std::vector<LeaderboardEntry> self = rows(me, 0, false);
    result.Leaderboard.insert(result.Leaderboard.end(), self.begin(), self.end());
    std::vector<LeaderboardEntry> down = rows(below, 0, false);
    result.Leaderboard.insert(result.Leaderboard.end(), down.begin(), down.begin() + after);
    // The positions set by rows() for the three parts all start at 0 and are replaced here by one
    // continuous run from first.
    for (size_t i = 0; i < result.Leaderboard.size(); ++i) result.Leaderboard[i].Position = first + int(i);
    return Answer::Ok(std::move(result));
  });
}

BackendAnswer<LeaderboardResult> PgBackend::GetLeaderboard(const LeaderboardRequest& request, int64_t nowMs) {
  if (request.StartPosition < 0)
    return Fail<LeaderboardResult>(BackendErrorCode::InvalidRequest, "StartPosition must not be negative");
  // A count of 0 is allowed here and gives an empty page that still carries the version.
  if (request.MaxResultsCount < 0 || request.MaxResultsCount > kMaxLeaderboardResults)
    return Fail<LeaderboardResult>(BackendErrorCode::InvalidRequest, "MaxResultsCount must be 0 to 100");
  return Page(request.StatisticName, request.Version, nowMs, std::nullopt, request.StartPosition,
              request.MaxResultsCount);
}

BackendAnswer<LeaderboardResult> PgBackend::GetLeaderboardAroundPlayer(const std::string& player,
                                                                       const LeaderboardAroundPlayerRequest& request,
                                                                       int64_t nowMs) {
  // At least 1, because the player's own row takes one place and Page uses count - 1 as a LIMIT,
  // which must not be negative. A count of 1 returns just the player.
  if (request.MaxResultsCount < 1 || request.MaxResultsCount > kMaxLeaderboardResults)
    return Fail<LeaderboardResult>(BackendErrorCode::InvalidRequest, "MaxResultsCount must be 1 to 100");
  // The start of 0 has no effect here, since Page derives the window from the player's position.
  return Page(request.StatisticName, request.Version, nowMs, player, 0, request.MaxResultsCount);
}

}  // namespace ub
