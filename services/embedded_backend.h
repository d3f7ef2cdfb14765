#pragma once
// The backend inside the game process: the whole contract on the game's own backend file,
// answered from a worker thread so no frame waits for a disk write. Answers reach the
// main thread through its queue. Switches for tests and for play without a network: a
// latency, failures (every call, a share of calls, or one named call) and offline.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "engine/main_queue.h"
#include "platform/backend.h"

namespace ub {

class BackendDatabase;

struct EmbeddedBackendSettings {
  std::string titleId = "unbroken";
  // Now, as Unix milliseconds UTC; read on the worker thread. The system clock when empty.
  std::function<int64_t()> clockMs;
};

class EmbeddedBackend final : public Backend {
 public:
  EmbeddedBackend(MainQueue& queue, std::unique_ptr<BackendDatabase> database, EmbeddedBackendSettings settings);
  // The game's backend: `file` in the data folder (a damaged one moved aside, never
  // deleted), seeded with the title data files of `titleDataFolder`. When nothing can be
  // written there it keeps its records in memory for the run, and says so in the log.
  static std::unique_ptr<EmbeddedBackend> OpenForGame(MainQueue& queue, const std::filesystem::path& file,
                                                      const std::filesystem::path& titleDataFolder,
                                                      const std::string& stamp, EmbeddedBackendSettings settings = {});
  ~EmbeddedBackend() override;

  // Every call fails as a network error while offline.
  void SetOffline(bool offline) { offline_ = offline; }
  bool offline() const { return offline_; }
  // Each answer waits this long (real time) after its call.
  void SetLatencySeconds(double seconds) { latencySeconds_ = seconds < 0 ? 0 : seconds; }
  void SetFailEveryCall(bool fail) { failEveryCall_ = fail; }
  // A share of calls in 0..1 fails, drawn from a generator seeded here.
  void SetFailureShare(double share, uint64_t seed);
  // Calls of this name (the contract's method name, e.g. "GetTitleData") fail; "" for none.
  void SetFailingCall(std::string name);
  // Clears the failure switches (not offline, not the latency).
  void ClearFailures();
  // Blocks until every call made so far has been answered into the main queue. A scenario
  // calls it before each frame, so its runs repeat exactly whatever the worker's speed.
  void WaitUntilIdle();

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
  using Clock = std::chrono::steady_clock;
  struct Job {
    Clock::time_point due;
    std::function<void()> run;
  };

  template <class Result, class Operation>
  void Submit(const char* name, ResultCallback<Result> onResult, ErrorCallback onError, Operation operation);
  // The error a switch makes of this call, if any. Worker thread only.
  std::optional<BackendError> Injected(const char* name);
  int64_t NowMs() const;
  void Work();

  MainQueue& queue_;
  std::unique_ptr<BackendDatabase> database_;  // worker thread only
  EmbeddedBackendSettings settings_;

  std::atomic<bool> offline_{false};
  std::atomic<bool> failEveryCall_{false};
  std::atomic<double> latencySeconds_{0};
  std::mutex failureMutex_;
  double failureShare_ = 0;
  std::mt19937_64 failureDraws_;
  std::string failingCall_;

  std::mutex jobsMutex_;
  std::condition_variable jobsChanged_;
  std::deque<Job> jobs_;
  bool running_ = false;  // a job is out of jobs_ but not yet answered
  std::condition_variable idle_;
  bool stopping_ = false;
  std::thread worker_;  // last: started once everything above exists
};

}  // namespace ub
