#pragma once
// The game backend as the game sees it: sign-in, account, title data, per-player data,
// display name, statistics and leaderboards. Plain records in and out, so the same
// contract fits the embedded backend and a server behind HTTP.
//
// Every call answers exactly once, later, on the main thread (through the engine's
// main-thread queue): with its result, or with an error. Never inside the call itself.
// Every call but the logins needs a live session ticket from a login, and acts only on
// that session's player.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ub {

enum class BackendErrorCode {
  None = 0,
  ConnectionError = 1,      // no network, or the service could not be reached
  ServiceUnavailable = 2,   // the service answered that it cannot serve now
  NotLoggedIn = 3,          // no session, or one that has ended
  AccountNotFound = 4,      // a login for an id without an account, and no account made
  InvalidTitleId = 5,
  InvalidRequest = 6,       // a field out of its range (page size, start, key, ...)
  StatisticNotFound = 7,
  VersionNotFound = 8,
  DataTooLarge = 9,         // a per-player key or value over its limit
  InvalidDisplayName = 10,
  NameNotAvailable = 11,    // another player of the title has the name
  AccountNotLinked = 12,    // unlink of a platform account that was never linked
  InternalError = 13,
  TooManyRequests = 14,     // the player's calls came faster than the backend takes them
  StrokeNotSolved = 15,     // a reported completion whose stroke does not solve its shape
  ScoreNotVerified = 16,    // a posted score above the shapes the player was seen to solve
};

struct BackendError {
  BackendErrorCode code = BackendErrorCode::None;
  std::string ErrorMessage;
};

// What a login also answers.
struct LoginInfoRequest {
  bool GetUserAccountInfo = false;
};

struct TitleInfoRecord {
  std::string DisplayName;  // empty: none set yet
  int64_t Created = 0;      // Unix milliseconds, UTC
};

struct AccountRecord {
  std::string PlayerId;
  int64_t Created = 0;  // Unix milliseconds, UTC
  std::optional<TitleInfoRecord> TitleInfo;
};

struct LoginInfoPayload {
  std::optional<AccountRecord> AccountInfo;
};

// --- Logins ---

struct DeviceIdLoginRequest {
  std::string TitleId;          // empty: the backend's own title
  std::string AndroidDeviceId;  // the device's id (the phone's name for it; any device's id)
  bool CreateAccount = false;
  std::optional<LoginInfoRequest> InfoRequestParameters;
};

struct CustomIdLoginRequest {
  std::string TitleId;
  std::string CustomId;
  bool CreateAccount = false;
  std::optional<LoginInfoRequest> InfoRequestParameters;
};

struct LoginResult {
  // The credential of every later call. Secret: never logged, never stored in the clear.
  std::string SessionTicket;
  std::string PlayerId;
  bool NewlyCreated = false;
  // Present when the request asked for any info.
  std::optional<LoginInfoPayload> InfoResultPayload;
};

// --- Account ---

struct AccountInfoRequest {};
struct AccountInfoResult {
  AccountRecord AccountInfo;
};

struct UnlinkGameServiceRequest {};
struct UnlinkResult {};

struct DisplayNameRequest {
  std::string DisplayName;  // 3 to 25 characters once trimmed, no control characters, no < or >
};
struct DisplayNameResult {
  std::string DisplayName;  // as stored: trimmed
};

// --- Title data (read-only to players) ---

struct TitleDataRequest {
  std::vector<std::string> Keys;  // empty: every key
};
struct TitleDataResult {
  std::map<std::string, std::string> Data;  // a missing key is absent; an empty value is ""
};

// --- Per-player data ---

inline constexpr int kMaxUserDataKeyLength = 64;         // characters
inline constexpr int kMaxUserDataValueLength = 10'000;   // characters

struct UserDataRequest {
  std::vector<std::string> Keys;  // empty: every key
};
struct PlayerDataRecord {
  std::string Value;
  int64_t LastUpdated = 0;  // Unix milliseconds, UTC
};
struct UserDataResult {
  std::map<std::string, PlayerDataRecord> Data;  // keys the player has no value for are absent
};

struct UserDataUpdateRequest {
  std::map<std::string, std::string> Data;  // only these keys change
};
struct UserDataUpdateResult {};

// --- Statistics and leaderboards ---

// The statistics the title has: "score" never resets; "score_daily" starts a new version
// at 00:00 UTC each day, "score_weekly" at 00:00 UTC each Monday.
inline constexpr const char* kStatisticScore = "score";
inline constexpr const char* kStatisticScoreDaily = "score_daily";
inline constexpr const char* kStatisticScoreWeekly = "score_weekly";
inline constexpr int kMaxLeaderboardResults = 100;

struct StatisticUpdate {
  std::string StatisticName;
  int Value = 0;  // kept when higher than the player's value in the current version
};
struct StatisticsUpdateRequest {
  std::vector<StatisticUpdate> Statistics;
};
struct StatisticsUpdateResult {};

struct PlayerStatisticsRequest {
  std::vector<std::string> StatisticNames;  // empty: every statistic
};
struct StatisticValue {
  std::string StatisticName;
  int Value = 0;
  int Version = 0;  // the version the value belongs to; older than current when stale
};
struct PlayerStatisticsResult {
  std::vector<StatisticValue> Statistics;  // statistics the player has no value of are absent
};

// A shape solved for the first time, with the stroke that solved it (dot ids in order), so
// a backend that checks scores can count the shapes the player really solved.
struct ShapeCompletionRequest {
  int PackId = 0;
  int ShapeId = 0;
  std::vector<int> Stroke;
};
struct ShapeCompletionResult {
  int VerifiedShapes = 0;  // shapes of the player's so far that the backend has checked
};

struct LeaderboardEntry {
  std::string PlayerId;
  std::string DisplayName;  // may be empty
  int Position = 0;         // 0-based, no gaps; ties go to who reached the value first
  int StatValue = 0;
};

struct LeaderboardRequest {
  std::string StatisticName;
  int StartPosition = 0;     // 0 or more
  int MaxResultsCount = 10;  // 0 to kMaxLeaderboardResults
  std::optional<int> Version;  // none: the current version
};
struct LeaderboardAroundPlayerRequest {
  std::string StatisticName;
  int MaxResultsCount = 10;  // 1 to kMaxLeaderboardResults; the player's row is among them
  std::optional<int> Version;
};
struct LeaderboardResult {
  std::vector<LeaderboardEntry> Leaderboard;  // past the end: empty
  int Version = 0;
};

// --- The contract ---

class Backend {
 public:
  template <class Result>
  using ResultCallback = std::function<void(const Result&)>;
  using ErrorCallback = std::function<void(const BackendError&)>;

  virtual ~Backend() = default;

  virtual void LoginWithDeviceId(const DeviceIdLoginRequest& request,
                                        ResultCallback<LoginResult> onResult, ErrorCallback onError) = 0;
  virtual void LoginWithCustomId(const CustomIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                                 ErrorCallback onError) = 0;

  virtual void GetAccountInfo(const std::string& session, const AccountInfoRequest& request,
                              ResultCallback<AccountInfoResult> onResult, ErrorCallback onError) = 0;
  virtual void UnlinkGameService(const std::string& session, const UnlinkGameServiceRequest& request,
                                     ResultCallback<UnlinkResult> onResult, ErrorCallback onError) = 0;
  virtual void UpdateDisplayName(const std::string& session,
                                          const DisplayNameRequest& request,
                                          ResultCallback<DisplayNameResult> onResult,
                                          ErrorCallback onError) = 0;

  virtual void GetTitleData(const std::string& session, const TitleDataRequest& request,
                            ResultCallback<TitleDataResult> onResult, ErrorCallback onError) = 0;
  virtual void GetUserData(const std::string& session, const UserDataRequest& request,
                           ResultCallback<UserDataResult> onResult, ErrorCallback onError) = 0;
  virtual void UpdateUserData(const std::string& session, const UserDataUpdateRequest& request,
                              ResultCallback<UserDataUpdateResult> onResult, ErrorCallback onError) = 0;

  virtual void UpdatePlayerStatistics(const std::string& session, const StatisticsUpdateRequest& request,
                                      ResultCallback<StatisticsUpdateResult> onResult,
                                      ErrorCallback onError) = 0;
  virtual void ReportShapeCompletion(const std::string& session, const ShapeCompletionRequest& request,
                                     ResultCallback<ShapeCompletionResult> onResult, ErrorCallback onError) = 0;
  virtual void GetPlayerStatistics(const std::string& session, const PlayerStatisticsRequest& request,
                                   ResultCallback<PlayerStatisticsResult> onResult, ErrorCallback onError) = 0;
  virtual void GetLeaderboard(const std::string& session, const LeaderboardRequest& request,
                              ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) = 0;
  virtual void GetLeaderboardAroundPlayer(const std::string& session,
                                          const LeaderboardAroundPlayerRequest& request,
                                          ResultCallback<LeaderboardResult> onResult,
                                          ErrorCallback onError) = 0;
};

}  // namespace ub
