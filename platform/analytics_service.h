#pragma once
// The analytics service as the game sees it: the current screen and events with no
// parameter, one string or integer parameter, or a list of string parameters. Calls are
// made on the main thread and never wait for a disk or a network; an implementation may
// still throw, and the game's callers keep that from reaching play.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/service_dependency.h"

namespace ub {

struct AnalyticsParameter {
  std::string name;
  std::string value;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // The service's own name for the sign-in event.
  virtual std::string LoginEventName() const = 0;
  // Answers later, on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace ub
