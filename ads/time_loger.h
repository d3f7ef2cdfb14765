#pragma once
// A rolling log of the last time points (minutes) with a test of how often they came.
#include <cstdint>
#include <string>
#include <vector>

namespace ub {

struct TimeLoger {
  static constexpr int MAX_POINT = 30;
  std::vector<int64_t> timeLines;  // oldest first

  void AddTime(int64_t timeValue);
  // The nPointAllow-th most recent time; 0 when there are fewer.
  int64_t LastTime(int nPointAllow) const;
  // Whether the nPointAllow-th most recent point lies more than timeRangeHour hours
  // before timePointValue.
  bool IsAllowTimePoint(int64_t timePointValue, int nPointAllow, float timeRangeHour) const;
  std::string ToString() const;
};

}  // namespace ub
