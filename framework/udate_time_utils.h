#pragma once
// Day and second counts since 1970-01-01 00:00 local time. "Now" is handed in by the
// caller; nothing here reads the clock, so daily rewards and streaks are testable.
#include <cstdint>

#include "platform/engine.h"

namespace ub {

struct UDateTimeUtils {
  UDateTimeUtils() = delete;

  static constexpr LocalDateTime originPoint{1970, 1, 1, 0, 0, 0};

  // Calendar days from originPoint's date to now's date; the time of day is ignored.
  // Dates before 1970 give negative counts (1969-12-31 is -1), so the count never
  // repeats across the origin. `now` must hold a valid calendar date.
  static int nDayFrom1970(const LocalDateTime& now);

  // nDayFrom1970 * 86400 + hour * 3600 + minute * 60 + second. Before 1970 this is still
  // a continuous count: 1969-12-31 23:59:59 is -1.
  static int64_t nowSecondValue(const LocalDateTime& now);
};

}  // namespace ub
