/*
 * Answers the backend contract inside the game process. Submit packs a call into a job with a due
 * time, and one worker thread runs the jobs in call order. A job first asks Injected whether a
 * switch fails the call, otherwise runs its operation on the database, then posts the result or
 * error to the main queue for the callback. jobsMutex_ guards the queue and its flags,
 * failureMutex_ the share, its generator and the failing name.
 */
#include "services/embedded_backend.h"

#include <chrono>

#include "engine/log.h"
#include "services/backend_database.h"
#include "services/title_data_files.h"

namespace ub {
namespace {

int64_t SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Takes ownership of the database, but keeps the queue by reference, so the queue must outlive
// this object. The thread starts once the members Work uses exist.
EmbeddedBackend::EmbeddedBackend(MainQueue& queue, std::unique_ptr<BackendDatabase> database,
                                 EmbeddedBackendSettings settings)
    : queue_(queue), database_(std::move(database)), settings_(std::move(settings)) {
  worker_ = std::thread([this] { Work(); });
}

// Tries the file, then memory, then returns null, which the caller has to handle. A failure to
// store the title data is only logged. The database is used on the calling thread here, before the
// constructor starts the worker.
std::unique_ptr<EmbeddedBackend> EmbeddedBackend::OpenForGame(MainQueue& queue, const std::filesystem::path& file,
                                                              const std::filesystem::path& titleDataFolder,
                                                              const std::string& stamp,
                                                              EmbeddedBackendSettings settings) {
  const int64_t now = settings.clockMs ? settings.clockMs() : SystemNowMs();
  std::unique_ptr<BackendDatabase> database = BackendDatabase::OpenMovingDamagedAside(file, stamp, now);
  if (!database) {
    Log::Error("Backend: no backend file can be written at " + file.string() +
               "; the backend keeps its records in memory until the game closes");
    database = BackendDatabase::OpenInMemory(now);
  }
  if (!database) return nullptr;
  if (!database->SeedTitleData(LoadTitleDataFolder(titleDataFolder)))
    Log::Error("Backend: could not store the title data in " + file.string());
  return std::make_unique<EmbeddedBackend>(queue, std::move(database), std::move(settings));
}

EmbeddedBackend::~EmbeddedBackend() {
  {
    std::lock_guard lock(jobsMutex_);
    stopping_ = true;  // calls not yet answered are dropped: the game is closing
  }
  // Wakes the worker out of its wait, and below it any thread in WaitUntilIdle, whose jobs will no
  // longer run. The join lets a job already running finish, since it still uses the members.
  jobsChanged_.notify_all();
  idle_.notify_all();
  worker_.join();
}

// Clamps 1.5 to 1 and -0.2 to 0. Seeding restarts the draws, so the same seed and calls fail
// alike.
void EmbeddedBackend::SetFailureShare(double share, uint64_t seed) {
  std::lock_guard lock(failureMutex_);
  failureShare_ = std::clamp(share, 0.0, 1.0);
  failureDraws_.seed(seed);
}

void EmbeddedBackend::SetFailingCall(std::string name) {
  std::lock_guard lock(failureMutex_);
  failingCall_ = std::move(name);
}

void EmbeddedBackend::ClearFailures() {
  failEveryCall_ = false;
  std::lock_guard lock(failureMutex_);
  failureShare_ = 0;
  failingCall_.clear();
}

int64_t EmbeddedBackend::NowMs() const { return settings_.clockMs ? settings_.clockMs() : SystemNowMs(); }

// Asked when the job runs, not when the call is made, so a switch changed in between still
// applies. Offline comes first and gives its own error code.
std::optional<BackendError> EmbeddedBackend::Injected(const char* name) {
  if (offline_) return BackendError{BackendErrorCode::ConnectionError, "The backend cannot be reached: no network"};
  const BackendError failure{BackendErrorCode::ServiceUnavailable, std::string(name) + " failed on request"};
  if (failEveryCall_) return failure;
  std::lock_guard lock(failureMutex_);
  if (!failingCall_.empty() && failingCall_ == name) return failure;
  // The draw lies in [0, 1): with a share of 0.25, a draw of 0.1 fails the call and 0.6 lets it
  // through. A share of 0 takes no number from the generator.
  if (failureShare_ > 0 && std::uniform_real_distribution<double>(0, 1)(failureDraws_) < failureShare_) return failure;
  return std::nullopt;
}

// The operation runs after the call has returned, so it must hold copies of what it needs, and
// they must be copyable because a std::function stores the job. The name is kept as a pointer;
// callers pass string literals.
template <class Result, class Operation>
void EmbeddedBackend::Submit(const char* name, ResultCallback<Result> onResult, ErrorCallback onError,
                             Operation operation) {
  // Fixed at the time of the call: a later change of the latency leaves jobs already queued as
  // they are.
  const auto latency = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(latencySeconds_));
  auto run = [this, name, onResult = std::move(onResult), onError = std::move(onError),
              operation = std::move(operation)]() mutable {
    BackendAnswer<Result> answer;
    // An injected failure skips the operation, so a failed update leaves the database untouched.
    if (std::optional<BackendError> error = Injected(name)) {
      answer.error = std::move(*error);
    } else {
      // The time is read as the job runs, so with a latency it is later than the call.
      answer = operation(*database_, NowMs());
    }
    if (answer.result) {
      queue_.Post([onResult, result = std::move(*answer.result)] {
        if (onResult) onResult(result);
      });
    } else {
      queue_.Post([onError, error = std::move(answer.error)] {
        if (onError) onError(error);
      });
    }
  };
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back({Clock::now() + latency, std::move(run)});
  }
  jobsChanged_.notify_all();
}

// Waits for the front job alone: a call at 0 s with a latency of 2 s, then one at 0.5 s with none,
// are both answered from 2 s on, in that order. The lock is released while waiting and while a job
// runs, so callers can add jobs; adding at the back leaves the awaited front job in place.
void EmbeddedBackend::Work() {
  std::unique_lock lock(jobsMutex_);
  while (true) {
    jobsChanged_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    // Answers keep the order of the calls; a latency delays each from its own call.
    if (jobsChanged_.wait_until(lock, jobs_.front().due, [&] { return stopping_; })) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before the lock is released: otherwise WaitUntilIdle could see an empty queue and return
    // before this job has posted its answer.
    running_ = true;
    lock.unlock();
    job.run();
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

// Waits out the latency of queued jobs too. On return their answers are posted, but the main queue
// still has to run the callbacks.
void EmbeddedBackend::WaitUntilIdle() {
  std::unique_lock lock(jobsMutex_);
  idle_.wait(lock, [&] { return stopping_ || (jobs_.empty() && !running_); });
}

// The title is checked inside the job, so a refusal keeps the usual order and latency. An empty
// TitleId passes; with the title "unbroken", a request for "other" is refused before the database
// is asked.
void EmbeddedBackend::LoginWithDeviceId(const DeviceIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                                        ErrorCallback onError) {
  Submit<LoginResult>("LoginWithDeviceId", std::move(onResult), std::move(onError),
                      [request, title = settings_.titleId](BackendDatabase& db, int64_t now) {
                        if (!request.TitleId.empty() && request.TitleId != title)
                          return BackendAnswer<LoginResult>::Fail(BackendErrorCode::InvalidTitleId,
                                                                  "This backend serves another title");
                        return db.LoginWithDeviceId(request, now);
                      });
}

void EmbeddedBackend::LoginWithCustomId(const CustomIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                                        ErrorCallback onError) {
  Submit<LoginResult>("LoginWithCustomId", std::move(onResult), std::move(onError),
                      [request, title = settings_.titleId](BackendDatabase& db, int64_t now) {
                        if (!request.TitleId.empty() && request.TitleId != title)
                          return BackendAnswer<LoginResult>::Fail(BackendErrorCode::InvalidTitleId,
                                                                  "This backend serves another title");
                        return db.LoginWithCustomId(request, now);
                      });
}

// The session is captured by value, as the caller's string may be gone when the worker runs the
// job.
void EmbeddedBackend::GetAccountInfo(const std::string& session, const AccountInfoRequest&,
                                     ResultCallback<AccountInfoResult> onResult, ErrorCallback onError) {
  Submit<AccountInfoResult>("GetAccountInfo", std::move(onResult), std::move(onError),
                            [session](BackendDatabase& db, int64_t now) { return db.GetAccountInfo(session, now); });
}

void EmbeddedBackend::UnlinkGameService(const std::string& session, const UnlinkGameServiceRequest&,
                                        ResultCallback<UnlinkResult> onResult, ErrorCallback onError) {
  Submit<UnlinkResult>("UnlinkGameService", std::move(onResult), std::move(onError),
                       [session](BackendDatabase& db, int64_t now) { return db.UnlinkGameService(session, now); });
}

void EmbeddedBackend::UpdateDisplayName(const std::string& session, const DisplayNameRequest& request,
                                        ResultCallback<DisplayNameResult> onResult, ErrorCallback onError) {
  Submit<DisplayNameResult>(
      "UpdateDisplayName", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.UpdateDisplayName(session, request, now); });
}

void EmbeddedBackend::GetTitleData(const std::string& session, const TitleDataRequest& request,
                                   ResultCallback<TitleDataResult> onResult, ErrorCallback onError) {
  Submit<TitleDataResult>(
      "GetTitleData", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.GetTitleData(session, request, now); });
}

void EmbeddedBackend::GetUserData(const std::string& session, const UserDataRequest& request,
                                  ResultCallback<UserDataResult> onResult, ErrorCallback onError) {
  Submit<UserDataResult>(
      "GetUserData", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.GetUserData(session, request, now); });
}

void EmbeddedBackend::UpdateUserData(const std::string& session, const UserDataUpdateRequest& request,
                                     ResultCallback<UserDataUpdateResult> onResult, ErrorCallback onError) {
  Submit<UserDataUpdateResult>(
      "UpdateUserData", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.UpdateUserData(session, request, now); });
}

void EmbeddedBackend::UpdatePlayerStatistics(const std::string& session, const StatisticsUpdateRequest& request,
                                             ResultCallback<StatisticsUpdateResult> onResult, ErrorCallback onError) {
  Submit<StatisticsUpdateResult>("UpdatePlayerStatistics", std::move(onResult), std::move(onError),
                                 [session, request](BackendDatabase& db, int64_t now) {
                                   return db.UpdatePlayerStatistics(session, request, now);
                                 });
}

void EmbeddedBackend::ReportShapeCompletion(const std::string& session, const ShapeCompletionRequest& request,
                                            ResultCallback<ShapeCompletionResult> onResult, ErrorCallback onError) {
  Submit<ShapeCompletionResult>(
      "ReportShapeCompletion", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.ReportShapeCompletion(session, request, now); });
}

void EmbeddedBackend::GetPlayerStatistics(const std::string& session, const PlayerStatisticsRequest& request,
                                          ResultCallback<PlayerStatisticsResult> onResult, ErrorCallback onError) {
  Submit<PlayerStatisticsResult>(
      "GetPlayerStatistics", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.GetPlayerStatistics(session, request, now); });
}

// Runs after the statistics updates called before it, even if their callbacks have yet to run on
// the main thread.
void EmbeddedBackend::GetLeaderboard(const std::string& session, const LeaderboardRequest& request,
                                     ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) {
  Submit<LeaderboardResult>(
      "GetLeaderboard", std::move(onResult), std::move(onError),
      [session, request](BackendDatabase& db, int64_t now) { return db.GetLeaderboard(session, request, now); });
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(const std::string& session,
                                                 const LeaderboardAroundPlayerRequest& request,
                                                 ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) {
  // SetFailingCall is compared with the name given here, so it has to be spelled exactly as the
  // method is.
  Submit<LeaderboardResult>("GetLeaderboardAroundPlayer", std::move(onResult), std::move(onError),
                            [session, request](BackendDatabase& db, int64_t now) {
                              return db.GetLeaderboardAroundPlayer(session, request, now);
                            });
}

}  // namespace ub
