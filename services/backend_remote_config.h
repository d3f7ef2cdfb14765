#pragma once
// Remote config on the desktop: the values are the backend's title data under the remote
// keys, so an operator changes one place for both. A fetch signs in by the device's id
// (once; again when the session has ended) and reads those keys; it fails, and answers
// late, exactly as the backend does.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/remote_config_service.h"

namespace ub {

class MainQueue;

class BackendRemoteConfig final : public RemoteConfigService {
 public:
  // `clockMs`: now as Unix milliseconds, for the fetch time; the system clock when empty.
  BackendRemoteConfig(MainQueue& queue, Backend& backend, std::string deviceId, std::vector<std::string> keys,
                      std::function<int64_t()> clockMs = {});

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, std::string>& defaults) override { defaults_ = defaults; }
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskState)> done) override;
  bool ActivateFetched() override;
  FetchInfo Info() const override { return info_; }
  std::string GetString(const std::string& key) const override;

 private:
  void ReadTitleData(std::function<void(FetchTaskState)> done);
  void Failed(const BackendError& error, const std::function<void(FetchTaskState)>& done);
  template <class F>
  auto WhileOpen(F f);

  MainQueue& queue_;
  Backend& backend_;
  const std::string deviceId_;
  const std::vector<std::string> keys_;
  std::function<int64_t()> clockMs_;
  std::string session_;  // never logged
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool fetchedNew_ = false;
  int64_t lastFetchMs_ = -1;
  FetchInfo info_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers after the end are dropped
};

}  // namespace ub
