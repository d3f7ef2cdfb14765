#pragma once
// The game's side of the backend: stamps the title id on logins and attaches the session
// of the last successful login to every other call. Callers pass callbacks that check
// their owner is still alive (see WhileAlive): an answer may come after its asker is gone.
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/engine.h"

namespace ub {

class BackendClient {
 public:
  template <class Result>
  using ResultCallback = Backend::ResultCallback<Result>;
  using ErrorCallback = Backend::ErrorCallback;

  explicit BackendClient(Backend& backend) : backend_(backend) {}

  std::string titleId;  // set from the login component's setting at start

  bool hasSession() const { return !session_.empty(); }

  void LoginWithDeviceId(DeviceIdLoginRequest request, ResultCallback<LoginResult> onResult, ErrorCallback onError);
  void LoginWithCustomId(CustomIdLoginRequest request, ResultCallback<LoginResult> onResult, ErrorCallback onError);
  void GetAccountInfo(ResultCallback<AccountInfoResult> onResult, ErrorCallback onError) {
    backend_.GetAccountInfo(session_, {}, std::move(onResult), std::move(onError));
  }
  void UnlinkGameService(ResultCallback<UnlinkResult> onResult, ErrorCallback onError) {
    backend_.UnlinkGameService(session_, {}, std::move(onResult), std::move(onError));
  }
  void UpdateDisplayName(const DisplayNameRequest& request, ResultCallback<DisplayNameResult> onResult,
                         ErrorCallback onError) {
    backend_.UpdateDisplayName(session_, request, std::move(onResult), std::move(onError));
  }
  void GetTitleData(const TitleDataRequest& request, ResultCallback<TitleDataResult> onResult, ErrorCallback onError) {
    backend_.GetTitleData(session_, request, std::move(onResult), std::move(onError));
  }
  void GetUserData(const UserDataRequest& request, ResultCallback<UserDataResult> onResult, ErrorCallback onError) {
    backend_.GetUserData(session_, request, std::move(onResult), std::move(onError));
  }
  void UpdateUserData(const UserDataUpdateRequest& request, ResultCallback<UserDataUpdateResult> onResult,
                      ErrorCallback onError) {
    backend_.UpdateUserData(session_, request, std::move(onResult), std::move(onError));
  }
  void UpdatePlayerStatistics(const StatisticsUpdateRequest& request, ResultCallback<StatisticsUpdateResult> onResult,
                              ErrorCallback onError) {
    backend_.UpdatePlayerStatistics(session_, request, std::move(onResult), std::move(onError));
  }
  // With each first completion of a shape, so a server that checks scores counts it.
  void ReportShapeCompletion(const ShapeCompletionRequest& request, ResultCallback<ShapeCompletionResult> onResult,
                             ErrorCallback onError) {
    backend_.ReportShapeCompletion(session_, request, std::move(onResult), std::move(onError));
  }
  void GetPlayerStatistics(const PlayerStatisticsRequest& request, ResultCallback<PlayerStatisticsResult> onResult,
                           ErrorCallback onError) {
    backend_.GetPlayerStatistics(session_, request, std::move(onResult), std::move(onError));
  }
  void GetLeaderboard(const LeaderboardRequest& request, ResultCallback<LeaderboardResult> onResult,
                      ErrorCallback onError) {
    backend_.GetLeaderboard(session_, request, std::move(onResult), std::move(onError));
  }
  void GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request,
                                  ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) {
    backend_.GetLeaderboardAroundPlayer(session_, request, std::move(onResult), std::move(onError));
  }

 private:
  ResultCallback<LoginResult> KeepingSession(ResultCallback<LoginResult> onResult);

  Backend& backend_;
  std::string session_;  // never logged
};

// f, called only while owner lives.
template <class F>
auto WhileAlive(const Object& owner, F f) {
  return [life = owner.LifeToken(), f = std::move(f)](const auto&... args) {
    if (!life.expired()) f(args...);
  };
}

}  // namespace ub
