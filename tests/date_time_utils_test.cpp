#include "framework/udate_time_utils.h"

#include <gtest/gtest.h>

namespace ub {
namespace {

TEST(UDateTimeUtilsTest, DaysFrom1970) {
  const std::pair<LocalDateTime, int> cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{1970, 1, 1, 23, 59, 59}, 0},   // time of day never adds a day
      {{1970, 1, 2, 0, 0, 0}, 1},
      {{1971, 1, 1, 0, 0, 0}, 365},
      {{1973, 1, 1, 0, 0, 0}, 1096},   // 1972 was a leap year
      {{2000, 1, 1, 12, 0, 0}, 10957},
      {{2000, 2, 29, 0, 0, 0}, 11016}, // century leap day
      {{2000, 3, 1, 0, 0, 0}, 11017},
      {{2100, 2, 28, 0, 0, 0}, 47540},
      {{2100, 3, 1, 0, 0, 0}, 47541},  // 2100 is not a leap year
      {{2024, 2, 29, 8, 30, 0}, 19782},
      {{2038, 1, 19, 0, 0, 0}, 24855}, // past the 32-bit seconds limit: counts stay 64-bit
      {{1969, 12, 31, 23, 0, 0}, -1},
      {{1900, 1, 1, 0, 0, 0}, -25567},
  };
  for (const auto& [date, days] : cases) {
    SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                 std::to_string(date.day));
    EXPECT_EQ(UDateTimeUtils::nDayFrom1970(date), days);
  }
}

TEST(UDateTimeUtilsTest, SecondValue) {
  const std::pair<LocalDateTime, int64_t> cases[] = {
      {UDateTimeUtils::originPoint, 0},
      {{1970, 1, 1, 0, 0, 1}, 1},
      {{1970, 1, 1, 1, 2, 3}, 3723},
      {{1970, 1, 2, 0, 0, 0}, 86400},
      {{2000, 1, 1, 12, 34, 56}, 10957LL * 86400 + 12 * 3600 + 34 * 60 + 56},
      {{2038, 1, 19, 3, 14, 8}, 2147483648LL},  // one past INT32_MAX
      {{1969, 12, 31, 23, 59, 59}, -1},         // continuous across the origin
      {{1969, 12, 31, 0, 0, 0}, -86400},
  };
  for (const auto& [date, seconds] : cases) {
    SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                 std::to_string(date.day) + " " + std::to_string(date.hour) + ":" +
                 std::to_string(date.minute) + ":" + std::to_string(date.second));
    EXPECT_EQ(UDateTimeUtils::nowSecondValue(date), seconds);
  }
}

}  // namespace
}  // namespace ub
