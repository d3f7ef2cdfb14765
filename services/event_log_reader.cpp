/*
 * Turns stored log lines into events and back into one-line text, and picks a folder's log files
 * by the date in their names. Nothing is kept between calls. The date functions build on one
 * another: the folder listing asks for the date in a name, that goes through the ISO parser, and
 * the parser accepts only a date that DayNumberOf can count.
 */
#include "services/event_log_reader.h"

#include <algorithm>
#include <chrono>

#include "platform/json.h"

namespace ub {

std::optional<StoredEvent> ReadEventLine(std::string_view line) {
  // Tested before parsing, so an oversized line costs no parse; exactly 65536 bytes still passes.
  if (line.size() > kMaxEventLineBytes) return std::nullopt;
  const std::optional<Json> json = ParseJson(line);
  if (!json || !json->is_object()) return std::nullopt;
  StoredEvent event;
  if (!ReadMember(*json, "event", event.event) || event.event.empty()) return std::nullopt;
  for (auto [name, field] : {std::pair{"screen", &event.screen}, std::pair{"local", &event.local},
                             std::pair{"utc", &event.utc}, std::pair{"install", &event.install}})
    if (!ReadOptionalMember(*json, name, *field)) return std::nullopt;
  if (auto it = json->find("params"); it != json->end()) {
    if (!it->is_object()) return std::nullopt;
    for (const auto& [name, value] : it->items()) {
      // Text is stored without quotes and numbers as their JSON form, so the string "12" and the
      // number 12 look alike afterwards. A null, array or object rejects the whole line.
      if (value.is_string()) event.params.emplace_back(name, value.get<std::string>());
      else if (value.is_number() || value.is_boolean()) event.params.emplace_back(name, DumpJson(value));
      else return std::nullopt;
    }
  }
  return event;
}

namespace {

// Control characters (a stored line break, say) would break the one-line form.
std::string EventPrintable(std::string_view text) {
  std::string out;
  // The byte is unsigned so that UTF-8 bytes, 0x80 and up, do not count as negative values below
  // 0x20; they pass unchanged.
  for (unsigned char c : text) out += c < 0x20 || c == 0x7f ? '?' : char(c);
  return out;
}

}  // namespace

std::string EventLineText(const StoredEvent& event) {
  std::string text = EventPrintable(event.local.empty() ? "-" : event.local) + " " + EventPrintable(event.event);
  for (const auto& [name, value] : event.params) text += " " + EventPrintable(name) + "=" + EventPrintable(value);
  if (!event.screen.empty()) text += " screen=" + EventPrintable(event.screen);
  return text;
}

std::optional<int> DayNumberOf(const LocalDateTime& date) {
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
    return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(date.year), std::chrono::month(unsigned(date.month)),
                                        std::chrono::day(unsigned(date.day))};
  // The range check lets 2026-02-30 through; ok() knows month lengths and leap years and refuses
  // it. For 2026-01-31 the count below is 20484.
  if (!ymd.ok()) return std::nullopt;
  return int(std::chrono::sys_days(ymd).time_since_epoch().count());
}

std::optional<LocalDateTime> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto digits = [&](size_t from, size_t count) -> std::optional<int> {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  if (!year || !month || !day) return std::nullopt;
  LocalDateTime date{*year, *month, *day, 0, 0, 0};
  if (!DayNumberOf(date)) return std::nullopt;
  return date;
}

std::optional<LocalDateTime> EventFileDate(std::string_view fileName) {
  constexpr std::string_view prefix = "events-", suffix = ".jsonl";
  // The exact length guarantees ten characters between prefix and suffix, which is what the parser
  // needs.
  if (fileName.size() != prefix.size() + 10 + suffix.size() || !fileName.starts_with(prefix) ||
      !fileName.ends_with(suffix))
    return std::nullopt;
  return ParseIsoDate(fileName.substr(prefix.size(), 10));
}

std::vector<std::filesystem::path> EventFilesSince(const std::filesystem::path& folder,
                                                   const std::optional<LocalDateTime>& since) {
  std::vector<std::pair<int, std::filesystem::path>> found;
  const std::optional<int> from = since ? DayNumberOf(*since) : std::nullopt;
  std::error_code ec;
  // The error_code forms do not throw: a folder that cannot be opened gives an empty list, and an
  // error midway keeps the files found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<LocalDateTime> date = EventFileDate(it->path().filename().string());
    if (!date) continue;
    // EventFileDate returns only dates that DayNumberOf has accepted, so there is a value here.
    const int day = *DayNumberOf(*date);
    if (from && day < *from) continue;
    found.emplace_back(day, it->path());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::filesystem::path> files;
  for (auto& [day, path] : found) files.push_back(std::move(path));
  return files;
}

}  // namespace ub
