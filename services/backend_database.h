#pragma once
// The embedded backend's records in its own SQLite file: accounts, per-player data,
// statistics with their versions, and the title data it was seeded with. Every call of
// the contract runs here synchronously, in one transaction, so a crash never leaves half
// of a call behind. Sessions live in memory: a new process means a new login.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/backend.h"

struct sqlite3;

namespace ub {

template <class T>
struct BackendAnswer {
  std::optional<T> result;
  BackendError error;  // set when there is no result

  static BackendAnswer Ok(T value) { return {std::move(value), {}}; }
  static BackendAnswer Fail(BackendErrorCode code, std::string message) {
    return {std::nullopt, {code, std::move(message)}};
  }
};

// Sessions end this long after their login.
inline constexpr int64_t kSessionLifetimeMs = 24LL * 3600 * 1000;

class BackendDatabase {
 public:
  enum class OpenFailure {
    None,
    Damaged,   // not a database, a damaged one, or one of another form
    Unusable,  // the file or its folder cannot be opened or written
  };

  // The statistics are set up on first open with their first version at nowMs.
  static std::unique_ptr<BackendDatabase> Open(const std::filesystem::path& file, int64_t nowMs,
                                               OpenFailure* failure = nullptr);
  // Open, except that a damaged file (and its journal files) is first moved aside to
  // "<file>.damaged-<stamp>", never deleted, and a new database is made in its place.
  static std::unique_ptr<BackendDatabase> OpenMovingDamagedAside(const std::filesystem::path& file,
                                                                 const std::string& stamp, int64_t nowMs);
  // Records that last as long as the object, for tests and for a folder nothing can be
  // written to.
  static std::unique_ptr<BackendDatabase> OpenInMemory(int64_t nowMs);
  ~BackendDatabase();

  // Replaces the whole title data.
  bool SeedTitleData(const std::map<std::string, std::string>& data);

  BackendAnswer<LoginResult> LoginWithDeviceId(const DeviceIdLoginRequest& request, int64_t nowMs);
  BackendAnswer<LoginResult> LoginWithCustomId(const CustomIdLoginRequest& request, int64_t nowMs);
  BackendAnswer<AccountInfoResult> GetAccountInfo(const std::string& session, int64_t nowMs);
  BackendAnswer<UnlinkResult> UnlinkGameService(const std::string& session, int64_t nowMs);
  BackendAnswer<DisplayNameResult> UpdateDisplayName(const std::string& session, const DisplayNameRequest& request,
                                                     int64_t nowMs);
  BackendAnswer<TitleDataResult> GetTitleData(const std::string& session, const TitleDataRequest& request,
                                              int64_t nowMs);
  BackendAnswer<UserDataResult> GetUserData(const std::string& session, const UserDataRequest& request,
                                            int64_t nowMs);
  BackendAnswer<UserDataUpdateResult> UpdateUserData(const std::string& session,
                                                     const UserDataUpdateRequest& request, int64_t nowMs);
  BackendAnswer<StatisticsUpdateResult> UpdatePlayerStatistics(const std::string& session,
                                                               const StatisticsUpdateRequest& request,
                                                               int64_t nowMs);
  // One player on their own device has nobody to cheat: completions are counted unchecked.
  BackendAnswer<ShapeCompletionResult> ReportShapeCompletion(const std::string& session,
                                                             const ShapeCompletionRequest& request, int64_t nowMs);
  BackendAnswer<PlayerStatisticsResult> GetPlayerStatistics(const std::string& session,
                                                            const PlayerStatisticsRequest& request, int64_t nowMs);
  BackendAnswer<LeaderboardResult> GetLeaderboard(const std::string& session, const LeaderboardRequest& request,
                                                  int64_t nowMs);
  BackendAnswer<LeaderboardResult> GetLeaderboardAroundPlayer(const std::string& session,
                                                              const LeaderboardAroundPlayerRequest& request,
                                                              int64_t nowMs);

 private:
  explicit BackendDatabase(sqlite3* db, std::filesystem::path file);
  bool Prepare(int64_t nowMs, OpenFailure* failure);
  // The session's player, or nullopt when the session is not live.
  std::optional<std::string> PlayerOf(const std::string& session, int64_t nowMs) const;
  BackendAnswer<LoginResult> Login(const char* idColumn, const std::string& id, bool createAccount,
                                   const std::optional<LoginInfoRequest>& info, int64_t nowMs);
  std::optional<AccountRecord> ReadAccount(const std::string& playerId);
  // The current version of a statistic, or nullopt when the title has no such statistic.
  std::optional<int> CurrentVersion(const std::string& statistic, int64_t nowMs);
  BackendAnswer<LeaderboardResult> Page(const std::string& statistic, std::optional<int> version, int64_t nowMs,
                                        const std::optional<std::string>& aroundPlayer, int start, int count);

  sqlite3* db_;
  std::filesystem::path file_;
  struct Session {
    std::string playerId;
    int64_t expiresMs;
  };
  std::map<std::string, Session> sessions_;
  std::map<std::string, std::set<std::pair<int, int>>> completions_;  // per player: (pack, shape)
};

// A random id of `digits` hexadecimal digits, from the system's entropy.
std::string RandomHex(int digits);

// The account that logged in with this device id, from a backend file that is only read.
// nullopt when the file, or the account in it, is not there or cannot be read.
struct StoredAccount {
  std::string playerId;
  std::string deviceId;
  std::string displayName;
  int64_t createdMs = 0;
};
std::optional<StoredAccount> ReadAccountOfDevice(const std::filesystem::path& file, const std::string& deviceId,
                                                 std::string* error);

}  // namespace ub
