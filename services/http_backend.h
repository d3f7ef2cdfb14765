#pragma once
// The backend contract against an HTTP backend server. Calls run on worker threads, so
// no frame waits for the network; each answers once through the main-thread queue.
// Connections time out; a call that is safe to repeat is tried again, with a growing
// pause, when the server cannot be reached or is briefly unable to serve.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/main_queue.h"
#include "platform/backend.h"

namespace httplib {
class Client;
}

namespace ub {

struct HttpBackendSettings {
  std::string url;  // http://HOST:PORT
  std::chrono::milliseconds connectTimeout{2000};
  std::chrono::milliseconds readTimeout{5000};
  int attempts = 3;  // for calls safe to repeat; others are sent once
  std::chrono::milliseconds firstBackoff{200};  // doubles after each failed attempt
  int workers = 2;
};

class HttpBackend : public Backend {
 public:
  HttpBackend(MainQueue& queue, HttpBackendSettings settings);
  // Calls not yet answered are dropped: the game is closing.
  ~HttpBackend() override;
  // Drops what is not yet answered and closes the connections; later calls get no answer.
  void Close();

  // Whether the url is one this client can call (http://HOST:PORT).
  static bool IsUsableUrl(const std::string& url);

  void LoginWithDeviceId(const DeviceIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                         ErrorCallback onError) override;
  void LoginWithCustomId(const CustomIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                         ErrorCallback onError) override;
  void GetAccountInfo(const std::string& session, const AccountInfoRequest& request,
                      ResultCallback<AccountInfoResult> onResult, ErrorCallback onError) override;
  void UnlinkGameService(const std::string& session, const UnlinkGameServiceRequest& request,
                         ResultCallback<UnlinkResult> onResult, ErrorCallback onError) override;
  void UpdateDisplayName(const std::string& session, const DisplayNameRequest& request,
                         ResultCallback<DisplayNameResult> onResult, ErrorCallback onError) override;
  void GetTitleData(const std::string& session, const TitleDataRequest& request,
                    ResultCallback<TitleDataResult> onResult, ErrorCallback onError) override;
  void GetUserData(const std::string& session, const UserDataRequest& request,
                   ResultCallback<UserDataResult> onResult, ErrorCallback onError) override;
  void UpdateUserData(const std::string& session, const UserDataUpdateRequest& request,
                      ResultCallback<UserDataUpdateResult> onResult, ErrorCallback onError) override;
  void UpdatePlayerStatistics(const std::string& session, const StatisticsUpdateRequest& request,
                              ResultCallback<StatisticsUpdateResult> onResult, ErrorCallback onError) override;
  void ReportShapeCompletion(const std::string& session, const ShapeCompletionRequest& request,
                             ResultCallback<ShapeCompletionResult> onResult, ErrorCallback onError) override;
  void GetPlayerStatistics(const std::string& session, const PlayerStatisticsRequest& request,
                           ResultCallback<PlayerStatisticsResult> onResult, ErrorCallback onError) override;
  void GetLeaderboard(const std::string& session, const LeaderboardRequest& request,
                      ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) override;
  void GetLeaderboardAroundPlayer(const std::string& session, const LeaderboardAroundPlayerRequest& request,
                                  ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) override;

 private:
  struct Exchange {
    int status = 0;  // 0: no answer from the server
    std::string body;
    bool reached = false;  // the request may have been sent
  };
  template <class Result, class Request>
  void Submit(const char* call, const std::string& session, const Request& request, bool repeatable,
              ResultCallback<Result> onResult, ErrorCallback onError);
  // One POST from a worker thread; stop-aware, with the retries.
  Exchange Send(httplib::Client& client, const std::string& call, const std::string& session,
                const std::string& body, bool repeatable);
  // Waits out a pause between attempts; false when the backend is closing.
  bool Pause(std::chrono::milliseconds pause);
  void Work();

  MainQueue& queue_;
  HttpBackendSettings settings_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void(httplib::Client&)>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // last: started once everything above exists
};

}  // namespace ub
