/*
 * Keeps three maps of config strings: a fetch fills the fetched one, activation copies it over the
 * active one, and lookups read the active one before the defaults. New values therefore stay
 * unseen until they are activated. A fetch signs in when no session ticket is held, then reads the
 * title data; an error in either step ends in the same failure path.
 */
#include "services/backend_remote_config.h"

#include <chrono>

#include "engine/log.h"
#include "engine/main_queue.h"

namespace ub {

BackendRemoteConfig::BackendRemoteConfig(MainQueue& queue, Backend& backend, std::string deviceId,
                                         std::vector<std::string> keys, std::function<int64_t()> clockMs)
    : queue_(queue), backend_(backend), deviceId_(std::move(deviceId)), keys_(std::move(keys)),
      clockMs_(std::move(clockMs)) {
  if (!clockMs_)
    clockMs_ = [] {
      return int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count());
    };
}

// Wraps a backend callback so that it runs only while this object exists: f has captured this,
// which would dangle afterwards. The caller's done is then dropped too. The generic parameter lets
// one wrapper serve results and errors.
template <class F>
auto BackendRemoteConfig::WhileOpen(F f) {
  return [life = std::weak_ptr<int>(alive_), f = std::move(f)](const auto& answer) {
    if (!life.expired()) f(answer);
  };
}

void BackendRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // Nothing to install on a desktop: available, answered as every call is, later.
  queue_.Post([life = std::weak_ptr<int>(alive_), done = std::move(done)] {
    if (!life.expired()) done(DependencyStatus::Available);
  });
}

void BackendRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskState)> done) {
  const int64_t now = clockMs_();
  // With a last success at 1,000,000 ms and an expiration of 60 seconds, a fetch at 1,059,999 is
  // answered from the cache and one at 1,060,000 asks the backend. An expiration of 0 always asks,
  // as does -1 in lastFetchMs_, which means nothing was fetched yet.
  if (lastFetchMs_ >= 0 && cacheExpirationSeconds > 0 && double(now - lastFetchMs_) < cacheExpirationSeconds * 1000) {
    queue_.Post([life = std::weak_ptr<int>(alive_), done = std::move(done)] {
      if (!life.expired()) done(FetchTaskState::Completed);
    });
    return;
  }
  info_.status = LastFetchStatus::Pending;
  if (!session_.empty()) {
    ReadTitleData(std::move(done));
    return;
  }
  DeviceIdLoginRequest login;
  login.AndroidDeviceId = deviceId_;
  login.CreateAccount = true;
  backend_.LoginWithDeviceId(
      login,
      WhileOpen([this, done](const LoginResult& result) {
        session_ = result.SessionTicket;
        ReadTitleData(done);
      }),
      WhileOpen([this, done](const BackendError& error) { Failed(error, done); }));
}

void BackendRemoteConfig::ReadTitleData(std::function<void(FetchTaskState)> done) {
  backend_.GetTitleData(
      session_, TitleDataRequest{keys_},
      WhileOpen([this, done](const TitleDataResult& result) {
        fetched_ = result.Data;
        fetchedNew_ = true;
        lastFetchMs_ = clockMs_();
        info_ = FetchInfo{LastFetchStatus::Success, FetchFailureReason::None, 0, lastFetchMs_};
        done(FetchTaskState::Completed);
      }),
      WhileOpen([this, done](const BackendError& error) { Failed(error, done); }));
}

// Leaves lastFetchMs_ and fetched_ alone, so a failure neither renews the cache period nor loses
// values still waiting for activation. There is no retry within the same fetch.
void BackendRemoteConfig::Failed(const BackendError& error, const std::function<void(FetchTaskState)>& done) {
  if (error.code == BackendErrorCode::NotLoggedIn) session_.clear();  // sign in again next time
  info_.status = LastFetchStatus::Failure;
  info_.failureReason = FetchFailureReason::Error;
  Log::Error("RemoteConfig: fetch failed, backend error " + std::to_string(int(error.code)));
  done(FetchTaskState::Faulted);
}

bool BackendRemoteConfig::ActivateFetched() {
  if (!fetchedNew_) return false;
  // The active map is replaced whole, so a key missing from the new data falls back to its
  // default.
  active_ = fetched_;
  fetchedNew_ = false;
  return true;
}

std::string BackendRemoteConfig::GetString(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

}  // namespace ub
