/*
 * Works out reset periods and checks text from the arguments alone, with no state kept between
 * calls. Periods are numbered by floor division of Unix time, so two instants lie in the same
 * period exactly when their numbers are equal. Text is walked one code point at a time, so limits
 * count characters rather than bytes, and a refusal comes back as a message.
 */
#include "services/backend_rules.h"

#include "engine/utf8.h"
#include "platform/backend.h"

namespace ub {
namespace {

constexpr int64_t kDayMs = 86'400'000;

// Plain division rounds toward zero, which would put -1 ms into day 0; the correction for a
// remainder with differing signs gives day -1. The divisor must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

int64_t ResetPeriod(StatisticReset reset, int64_t unixMs) {
  const int64_t day = FloorDiv(unixMs, kDayMs);
  switch (reset) {
    case StatisticReset::Never:
      return 0;
    case StatisticReset::Daily:
      return day;
    case StatisticReset::Weekly:
      // Day 3, a Sunday, gives 6 / 7 = 0, and day 4, the Monday after, gives 7 / 7 = 1.
      return FloorDiv(day + 3, 7);  // 1970-01-01 was a Thursday; weeks begin on Mondays
  }
  return 0;
}

std::optional<StatisticReset> ResetOfStatistic(std::string_view name) {
  if (name == kStatisticScore) return StatisticReset::Never;
  if (name == kStatisticScoreDaily) return StatisticReset::Daily;
  if (name == kStatisticScoreWeekly) return StatisticReset::Weekly;
  return std::nullopt;
}

std::optional<size_t> CharacterCount(std::string_view text) {
  size_t count = 0;
  char32_t cp;
  // NextCodePoint moves i forward itself; the loop header only counts.
  for (size_t i = 0; i < text.size(); ++count)
    if (!NextCodePoint(text, i, cp)) return std::nullopt;
  return count;
}

NameCheck CheckDisplayName(std::string_view name) {
  const size_t first = name.find_first_not_of(' ');
  // For two spaces, "Ann" and one space, first is 2 and the last letter is at 4, so 3 bytes are
  // kept. A name of spaces alone becomes empty and fails the length check below.
  name = first == std::string_view::npos ? std::string_view() : name.substr(first, name.find_last_not_of(' ') - first + 1);
  NameCheck check{std::string(name), {}};
  size_t count = 0;
  char32_t cp;
  for (size_t i = 0; i < name.size(); ++count) {
    if (!NextCodePoint(name, i, cp)) return check.error = "The display name is not valid text", check;
    if (IsControl(cp)) return check.error = "The display name may not hold control characters", check;
    // Names are shown to every player: nothing a text renderer could take for a tag.
    if (cp == '<' || cp == '>') return check.error = "The display name may not hold < or >", check;
  }
  if (count < 3 || count > 25) check.error = "The display name must be 3 to 25 characters long";
  return check;
}

std::string CheckUserDataEntry(std::string_view key, std::string_view value) {
  const std::optional<size_t> keyLength = CharacterCount(key);
  if (!keyLength || *keyLength == 0) return "A player data key must be non-empty valid text";
  if (*keyLength > size_t(kMaxUserDataKeyLength))
    return "The player data key '" + std::string(key.substr(0, 16)) + "...' is longer than " +
           std::to_string(kMaxUserDataKeyLength) + " characters";
  const std::optional<size_t> valueLength = CharacterCount(value);
  if (!valueLength) return "The value of player data key '" + std::string(key) + "' is not valid text";
  if (*valueLength > size_t(kMaxUserDataValueLength))
    return "The value of player data key '" + std::string(key) + "' is longer than " +
           std::to_string(kMaxUserDataValueLength) + " characters";
  return {};
}

}  // namespace ub
