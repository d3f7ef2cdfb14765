#pragma once
// The whole backend contract on PostgreSQL, for the server's request threads: every call
// runs in one transaction on a pooled connection, with parameters only, so copies of the
// server on other machines can share the records. The database's own failures answer as
// ServiceUnavailable; nothing is half written.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "server/pg_pool.h"
#include "server/stroke_checker.h"
#include "services/backend_database.h"

namespace ub {

struct PgBackendSettings {
  std::string titleId = "unbroken";
  // Refuse a posted score above the shapes the player solved with a checked stroke.
  bool checkScores = true;
};

class PgBackend {
 public:
  PgBackend(PgPool& pool, const StrokeChecker& strokes, PgBackendSettings settings)
      : pool_(pool), strokes_(strokes), settings_(std::move(settings)) {}

  // Once at start: the statistics get their first version at nowMs if new, and the title
  // data is replaced by `titleData`.
  bool Prepare(int64_t nowMs, const std::map<std::string, std::string>& titleData, std::string& error);

  // The live session's player; nullopt when there is none. Throws on database failures.
  std::optional<std::string> PlayerOf(const std::string& session, int64_t nowMs);

  BackendAnswer<LoginResult> LoginWithDeviceId(const DeviceIdLoginRequest& request, int64_t nowMs);
  BackendAnswer<LoginResult> LoginWithCustomId(const CustomIdLoginRequest& request, int64_t nowMs);
  // The calls of a player whose session was checked.
  BackendAnswer<AccountInfoResult> GetAccountInfo(const std::string& player);
  BackendAnswer<UnlinkResult> UnlinkGameService(const std::string& player);
  BackendAnswer<DisplayNameResult> UpdateDisplayName(const std::string& player, const DisplayNameRequest& request);
  BackendAnswer<TitleDataResult> GetTitleData(const TitleDataRequest& request);
  BackendAnswer<UserDataResult> GetUserData(const std::string& player, const UserDataRequest& request);
  BackendAnswer<UserDataUpdateResult> UpdateUserData(const std::string& player, const UserDataUpdateRequest& request,
                                                     int64_t nowMs);
  BackendAnswer<ShapeCompletionResult> ReportShapeCompletion(const std::string& player,
                                                             const ShapeCompletionRequest& request, int64_t nowMs);
  BackendAnswer<StatisticsUpdateResult> UpdatePlayerStatistics(const std::string& player,
                                                               const StatisticsUpdateRequest& request,
                                                               int64_t nowMs);
  BackendAnswer<PlayerStatisticsResult> GetPlayerStatistics(const std::string& player,
                                                            const PlayerStatisticsRequest& request, int64_t nowMs);
  BackendAnswer<LeaderboardResult> GetLeaderboard(const LeaderboardRequest& request, int64_t nowMs);
  BackendAnswer<LeaderboardResult> GetLeaderboardAroundPlayer(const std::string& player,
                                                              const LeaderboardAroundPlayerRequest& request,
                                                              int64_t nowMs);

 private:
  BackendAnswer<LoginResult> Login(const char* idColumn, const std::string& id, bool createAccount,
                                   const std::optional<LoginInfoRequest>& info, int64_t nowMs);
  BackendAnswer<LeaderboardResult> Page(const std::string& statistic, std::optional<int> version, int64_t nowMs,
                                        const std::optional<std::string>& aroundPlayer, int start, int count);

  PgPool& pool_;
  const StrokeChecker& strokes_;
  PgBackendSettings settings_;
  std::map<std::string, int64_t> firstPeriods_;  // set by Prepare, before any call; never changes
};

}  // namespace ub
