#pragma once
// Reading the stored event log back: the files of the folder by date, and each line as an
// event. The files are the game's own, but a crash, a full disk or a hand edit can leave
// any text in them, so every line is checked.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/local_date_time.h"

namespace ub {

struct StoredEvent {
  std::string event;
  std::vector<std::pair<std::string, std::string>> params;  // values as text, by name
  std::string screen;
  std::string local;
  std::string utc;
  std::string install;
};

inline constexpr size_t kMaxEventLineBytes = 64 * 1024;

// nullopt for a line that is not an event line (not JSON, no event name, wrong types).
std::optional<StoredEvent> ReadEventLine(std::string_view line);
// "2026-01-31T09:15:00 Play_03 shape=12 screen=MainGameUser_New": one line, no line break.
std::string EventLineText(const StoredEvent& event);

// The date of "events-YYYY-MM-DD.jsonl"; nullopt for any other name or a day that does not exist.
std::optional<LocalDateTime> EventFileDate(std::string_view fileName);
// "YYYY-MM-DD" as a date; nullopt when it is not one.
std::optional<LocalDateTime> ParseIsoDate(std::string_view text);
// Days since 1970-01-01 of a calendar date; nullopt when it is not one.
std::optional<int> DayNumberOf(const LocalDateTime& date);
// The event files of the folder from `since` on (all when none), oldest first.
std::vector<std::filesystem::path> EventFilesSince(const std::filesystem::path& folder,
                                                   const std::optional<LocalDateTime>& since);

}  // namespace ub
