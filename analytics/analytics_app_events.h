#pragma once
// Tells the analytics of the app's start and of its trips to the background, so openings
// are counted: a start and every return from the background ask for an opening, and going
// to the background marks the pause.
#include "analytics/analytics_utils.h"
#include "platform/engine.h"

namespace ub {

class AnalyticsAppEvents : public Component {
 protected:
  void Start() override {
    engine().OnApplicationPause.Add(*this, &AnalyticsAppEvents::OnApplicationPause);
    AnalyticsUtils::LogOpen();
  }
  void OnDestroy() override { engine().OnApplicationPause.Remove(*this, &AnalyticsAppEvents::OnApplicationPause); }

 private:
  void OnApplicationPause(bool paused) {
    if (paused) AnalyticsUtils::LogPause();
    else AnalyticsUtils::LogOpen();
  }
};

}  // namespace ub
