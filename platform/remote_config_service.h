#pragma once
// The remote-config service as the game sees it: defaults, a fetch of the current values
// from the service, their activation, the last fetch's status and string values. Answers
// come later, on the main thread; a fetch may fail or never answer.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/service_dependency.h"

namespace ub {

// How the fetch call itself ended.
enum class FetchTaskState { Completed, Faulted, Canceled };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::None;
  int64_t throttledEndTimeMs = 0;  // Unix milliseconds, UTC
  int64_t fetchTimeMs = 0;         // of the last successful fetch
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Values answered for keys the service has no value of.
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  // Fetches from the service; values older than cacheExpirationSeconds are fetched again.
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskState)> done) = 0;
  // Makes the last fetched values the ones read; false when there was nothing new.
  virtual bool ActivateFetched() = 0;
  virtual FetchInfo Info() const = 0;
  // The active value, else the default, else empty.
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace ub
