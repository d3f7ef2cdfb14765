/*
 * Login calls are stored with their callbacks until a test answers one by its index. The answer
 * removes the login from the list and goes through the MainQueue, so the code under test never
 * gets it inside its own call. Account info calls are stored as bare callbacks for the test to run
 * itself, and the remaining calls drop theirs.
 */
#pragma once
// A backend answered by the test: each call waits until the test answers it, or, in
// next-frame mode, is answered at the next frame (the soonest any backend can answer).
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/main_queue.h"
#include "platform/backend.h"

namespace ub::test {

class ScriptedBackend : public Backend {
 public:
  explicit ScriptedBackend(MainQueue& queue) : queue_(queue) {}

  // Only one of device and custom is set, which tells the test which login call was made and with
  // what request.
  struct Login {
    std::optional<DeviceIdLoginRequest> device;
    std::optional<CustomIdLoginRequest> custom;
    ResultCallback<LoginResult> ok;
    ErrorCallback fail;
  };
  std::deque<Login> logins;  // not yet answered, in call order
  // Counts every login ever made and never goes down, unlike the size of logins, which shrinks
  // with each answer.
  int loginCalls = 0;
  // Nothing here posts or removes these: a callback the test runs from this list arrives at once.
  std::deque<std::pair<ResultCallback<AccountInfoResult>, ErrorCallback>> accountCalls;
  // Answers every login with this result at the next frame, when set.
  std::optional<LoginResult> answerNextFrame;

  // Posts the answer of login i; it arrives at the next frame.
  void Succeed(size_t i, LoginResult result) {
    // Taking the login closes the gap in the list: with three waiting, answering 0 makes the
    // former 1 the new 0.
    Login login = Take(i);
    // The callback and the result are captured by value, since the entry has left the list before
    // the queue runs this.
    queue_.Post([login, result] { login.ok(result); });
  }
  void Fail(size_t i, BackendError error) {
    Login login = Take(i);
    queue_.Post([login, error] { login.fail(error); });
  }

  void LoginWithDeviceId(const DeviceIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                         ErrorCallback onError) override {
    Add({request, std::nullopt, std::move(onResult), std::move(onError)});
  }
  void LoginWithCustomId(const CustomIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                         ErrorCallback onError) override {
    Add({std::nullopt, request, std::move(onResult), std::move(onError)});
  }
  void GetAccountInfo(const std::string&, const AccountInfoRequest&, ResultCallback<AccountInfoResult> onResult,
                      ErrorCallback onError) override {
    accountCalls.emplace_back(std::move(onResult), std::move(onError));
  }
  // Not used by the sign-in: never answered.
  void UnlinkGameService(const std::string&, const UnlinkGameServiceRequest&, ResultCallback<UnlinkResult>,
                         ErrorCallback) override {}
  void UpdateDisplayName(const std::string&, const DisplayNameRequest&, ResultCallback<DisplayNameResult>,
                         ErrorCallback) override {}
  void GetTitleData(const std::string&, const TitleDataRequest&, ResultCallback<TitleDataResult>,
                    ErrorCallback) override {}
  void ReportShapeCompletion(const std::string&, const ShapeCompletionRequest&, ResultCallback<ShapeCompletionResult>,
                             ErrorCallback) override {}
  void GetUserData(const std::string&, const UserDataRequest&, ResultCallback<UserDataResult>,
                   ErrorCallback) override {}
  void UpdateUserData(const std::string&, const UserDataUpdateRequest&, ResultCallback<UserDataUpdateResult>,
                      ErrorCallback) override {}
  void UpdatePlayerStatistics(const std::string&, const StatisticsUpdateRequest&,
                              ResultCallback<StatisticsUpdateResult>, ErrorCallback) override {}
  void GetPlayerStatistics(const std::string&, const PlayerStatisticsRequest&, ResultCallback<PlayerStatisticsResult>,
                           ErrorCallback) override {}
  void GetLeaderboard(const std::string&, const LeaderboardRequest&, ResultCallback<LeaderboardResult>,
                      ErrorCallback) override {}
  void GetLeaderboardAroundPlayer(const std::string&, const LeaderboardAroundPlayerRequest&,
                                  ResultCallback<LeaderboardResult>, ErrorCallback) override {}

 private:
  // With answerNextFrame set, the new login is taken out again at once, so only loginCalls shows
  // it. Its index is the last one, so older unanswered logins keep waiting.
  void Add(Login login) {
    ++loginCalls;
    logins.push_back(std::move(login));
    if (answerNextFrame) Succeed(logins.size() - 1, *answerNextFrame);
  }
  Login Take(size_t i) {
    // An index with no waiting login throws std::out_of_range here, before anything is erased.
    Login login = logins.at(i);
    logins.erase(logins.begin() + long(i));
    return login;
  }

  // Not owned, so the queue must outlive this object.
  MainQueue& queue_;
};

}  // namespace ub::test
