/*
 * Turns each analytics call into one line of text that a test can compare. The event overloads all
 * pass through Record, which runs Check before storing, so a call that throws leaves no entry
 * behind.
 */
#pragma once
// An analytics service that keeps what it was sent, as "name" or "name k=v k=v", and can
// be told to throw from every call.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/main_queue.h"
#include "platform/analytics_service.h"

namespace ub::test {

class RecordingAnalytics : public AnalyticsService {
 public:
  std::vector<std::string> events;
  std::vector<std::string> screens;
  bool throwing = false;

  void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override {
    Check();
    screens.push_back(screenName + "/" + screenClass);
  }
  void LogEvent(const std::string& name) override { Record(name); }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
    Record(name + " " + parameter + "=" + value);
  }
  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override {
    // The suffix separates this overload from the string one: 3 is kept as "k=3(int)", the text
    // "3" as "k=3".
    Record(name + " " + parameter + "=" + std::to_string(value) + "(int)");
  }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string text = name;
    // Parameters keep the caller's order, and an empty list leaves just the name, as the plain
    // overload does.
    for (const AnalyticsParameter& p : parameters) text += " " + p.name + "=" + p.value;
    Record(text);
  }
  std::string LoginEventName() const override {
    if (throwing) throw std::runtime_error("service down");
    return "login";
  }
  // The callback runs before this returns, so callers must be ready for an immediate answer.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { done(DependencyStatus::Available); }

 private:
  void Check() const {
    if (throwing) throw std::runtime_error("service down");
  }
  void Record(std::string text) {
    Check();
    events.push_back(std::move(text));
  }
};

}  // namespace ub::test
