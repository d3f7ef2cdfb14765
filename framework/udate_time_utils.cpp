/*
 * Converts local calendar fields to day and second counts through chrono's day arithmetic, which
 * takes care of leap years.
 */
#include "framework/udate_time_utils.h"

#include <chrono>

namespace ub {
namespace {

std::chrono::sys_days DateOf(const LocalDateTime& t) {
  using namespace std::chrono;
  return sys_days{year_month_day{year{t.year}, month{unsigned(t.month)}, day{unsigned(t.day)}}};
}

}  // namespace

int UDateTimeUtils::nDayFrom1970(const LocalDateTime& now) {
  return static_cast<int>((DateOf(now) - DateOf(originPoint)).count());
}

int64_t UDateTimeUtils::nowSecondValue(const LocalDateTime& now) {
  // Widened before multiplying: from day 24856, in 2038, days * 86400 exceeds a 32-bit int.
  return int64_t{nDayFrom1970(now)} * 86400 + int64_t{now.hour} * 3600 +
         int64_t{now.minute} * 60 + now.second;
}

}  // namespace ub
