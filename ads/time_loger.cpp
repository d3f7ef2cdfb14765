/*
 * Keeps the latest 30 time points, dropping the oldest, and measures a new time against one of
 * them.
 */
#include "ads/time_loger.h"

#include <algorithm>

#include "platform/json.h"

namespace ub {

void TimeLoger::AddTime(int64_t timeValue) {
  timeLines.push_back(timeValue);
  if (timeLines.size() > size_t(MAX_POINT)) timeLines.erase(timeLines.begin());
}

int64_t TimeLoger::LastTime(int nPointAllow) const {
  const int count = int(timeLines.size());
  if (count < nPointAllow || count == 0) return 0;
  // With 5 points and nPointAllow 2 the index is 3, the second from the end. The clamp keeps an
  // nPointAllow of 0 or less on the newest point.
  return timeLines[size_t(std::clamp(count - nPointAllow, 0, count - 1))];
}

bool TimeLoger::IsAllowTimePoint(int64_t timePointValue, int nPointAllow, float timeRangeHour) const {
  if (nPointAllow == 0) return false;
  // The comparison is strict: with a range of 1 hour and a point at minute 100, minute 160 is
  // refused and 161 passes.
  return timeRangeHour * 60.f + float(LastTime(nPointAllow)) < float(timePointValue);
}

std::string TimeLoger::ToString() const { return DumpJson(Json{{"timeLines", timeLines}}); }

}  // namespace ub
