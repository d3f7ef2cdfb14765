#pragma once
// The rules every backend keeps, apart from where it keeps its records: when statistics
// start a new version, and which names, keys and values it takes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ub {

enum class StatisticReset { Never, Daily, Weekly };

// The reset period that holds the instant: whole UTC days since 1970-01-01, or whole weeks
// that start on a Monday at 00:00 UTC; always 0 for a statistic that never resets.
int64_t ResetPeriod(StatisticReset reset, int64_t unixMs);

// The reset of one of the title's statistics; nullopt for a name the title does not have.
std::optional<StatisticReset> ResetOfStatistic(std::string_view name);

// Characters (code points) of UTF-8 text; nullopt when the text is not valid UTF-8.
std::optional<size_t> CharacterCount(std::string_view text);

// The name as it is stored: spaces trimmed from both ends. An error message when the
// trimmed name is not 3 to 25 characters of valid UTF-8 without control characters or
// the markup characters < and >.
struct NameCheck {
  std::string name;
  std::string error;  // empty when the name is taken
};
NameCheck CheckDisplayName(std::string_view name);

// An error message for a per-player key or value over its limits, else empty.
std::string CheckUserDataEntry(std::string_view key, std::string_view value);

}  // namespace ub
