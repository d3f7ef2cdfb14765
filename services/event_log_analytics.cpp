/*
 * Turns analytics calls into dated JSON lines and appends them to one file per local day. Add
 * builds a line and puts it in the buffer; WriteOut swaps the buffer out and does the file work,
 * called by the writer thread, by Flush and by the destructor. bufferMutex_ covers the buffer and
 * its flags, writeMutex_ the files; where both are held, writeMutex_ is taken first.
 */
#include "services/event_log_analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <random>

#include "engine/log.h"
#include "platform/json.h"
#include "services/event_log_reader.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

// Both times come from one reading, so they name the same instant. The tm fields count years from
// 1900 and months from 0.
AnalyticsClockReading SystemAnalyticsClock() {
  const auto now = std::chrono::system_clock::now();
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = std::time_t(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec}, ms};
}

std::string LocalText(const LocalDateTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

// 1700000000123 gives 2023-11-14T22:13:20.123Z: strftime has no milliseconds, so they are added
// after it.
std::string UtcMsText(int64_t unixMs) {
  const std::time_t seconds = std::time_t(unixMs / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[48];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char withMs[64];
  std::snprintf(withMs, sizeof withMs, "%s.%03dZ", text, int(((unixMs % 1000) + 1000) % 1000));
  return withMs;
}

int YyyymmddOfDate(const LocalDateTime& t) { return t.year * 10000 + t.month * 100 + t.day; }

}  // namespace

std::string EventLogAnalytics::FileNameOf(const LocalDateTime& date) {
  char text[48];
  std::snprintf(text, sizeof text, "events-%04d-%02d-%02d.jsonl", date.year, date.month, date.day);
  return text;
}

EventLogAnalytics::EventLogAnalytics(MainQueue& queue, fs::path folder, EventLogSettings settings)
    : queue_(queue), folder_(std::move(folder)), settings_(std::move(settings)) {
  if (!settings_.clock) settings_.clock = SystemAnalyticsClock;
  if (settings_.retentionDays < 1) settings_.retentionDays = 1;
  if (settings_.writerThread) writer_ = std::thread([this] { Work(); });
}

// The writer is joined before the last WriteOut, which also writes everything still buffered when
// no writer thread was started.
EventLogAnalytics::~EventLogAnalytics() {
  {
    std::lock_guard lock(bufferMutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  WriteOut();
}

// The screen is set first, so the screen_view event already carries the new one.
void EventLogAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
  screen_ = screenName;
  Add("screen_view", DumpJson(Json{{"screen_name", screenName}, {"screen_class", screenClass}}));
}

void EventLogAnalytics::LogEvent(const std::string& name) { Add(name, {}); }

void EventLogAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  Add(name, DumpJson(Json{{parameter, value}}));
}

void EventLogAnalytics::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
  Add(name, DumpJson(Json{{parameter, value}}));
}

void EventLogAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Json params = Json::object();
  for (const AnalyticsParameter& p : parameters) params[p.name] = p.value;
  Add(name, DumpJson(params));
}

void EventLogAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  queue_.Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

// The line is made here, on the main thread, so the writer only appends text.
void EventLogAnalytics::Add(const std::string& name, std::string parametersJson) {
  // The reading also picks the file: an event from just before midnight goes to its own day even
  // when written after it.
  const AnalyticsClockReading now = settings_.clock();
  std::string line = "{\"event\":" + DumpJson(Json(name));
  if (!parametersJson.empty()) line += ",\"params\":" + parametersJson;
  line += ",\"screen\":" + DumpJson(Json(screen_)) + ",\"local\":\"" + LocalText(now.local) + "\",\"utc\":\"" +
          UtcMsText(now.utcMs) + "\",\"install\":" + DumpJson(Json(settings_.installId)) + "}\n";
  std::lock_guard lock(bufferMutex_);
  buffer_.push_back({now.local, std::move(line)});
}

void EventLogAnalytics::Flush() { WriteOut(); }

void EventLogAnalytics::RequestFlush() {
  {
    std::lock_guard lock(bufferMutex_);
    flushRequested_ = true;
  }
  wake_.notify_all();
}

int64_t EventLogAnalytics::lostEvents() const {
  std::lock_guard lock(bufferMutex_);
  return lost_;
}

void EventLogAnalytics::Work() {
  const auto interval = std::chrono::duration<double>(settings_.flushIntervalSeconds);
  for (;;) {
    bool stop = false;
    {
      std::unique_lock lock(bufferMutex_);
      wake_.wait_for(lock, interval, [this] { return flushRequested_ || stopping_; });
      // Cleared before the write, so a request that arrives during WriteOut causes another pass
      // instead of being lost.
      flushRequested_ = false;
      stop = stopping_;
    }
    WriteOut();
    if (stop) return;
  }
}

// Holding writeMutex_ throughout keeps batches in order and makes Flush wait for a write in
// progress. The buffer is locked just for the swap, so Add does not wait for the disk.
void EventLogAnalytics::WriteOut() {
  std::lock_guard writing(writeMutex_);
  std::vector<PendingLine> lines;
  {
    std::lock_guard lock(bufferMutex_);
    lines.swap(buffer_);
  }
  if (lines.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // One append per file, in the order the events came.
  std::vector<std::pair<std::string, std::string>> byFile;
  for (const PendingLine& line : lines) {
    const std::string name = FileNameOf(line.date);
    // Only neighbouring lines are joined: the dates 5, 5, 6 make two appends, and 5, 6, 5 make
    // three.
    if (byFile.empty() || byFile.back().first != name) byFile.push_back({name, {}});
    byFile.back().second += line.text;
  }
  int64_t lost = 0;
  std::string failure;
  for (const auto& [name, text] : byFile) {
    const fs::path file = folder_ / name;
    std::FILE* out = std::fopen(file.c_str(), "ab");
    bool ok = out != nullptr;
    if (ok) {
      // Errors may show only when buffered data is flushed or closed. "ok" stands last below so
      // that both calls run even after a failure and the file is closed.
      ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
      ok = std::fflush(out) == 0 && ok;
      ok = std::fclose(out) == 0 && ok;
    }
    if (!ok) {
      if (failure.empty()) failure = file.string() + ": " + std::strerror(errno);
      for (char c : text) lost += c == '\n';
    }
  }
  if (lost > 0) {
    {
      std::lock_guard lock(bufferMutex_);
      lost_ += lost;
    }
    if (!failing_)
      Log::Error("Analytics: cannot write " + failure + "; events are lost until the disk takes them again");
    failing_ = true;
  } else if (failing_) {
    failing_ = false;
    Log::Info("Analytics: events are written again");
  }
  // The newest line's date serves as today, since the clock is to be read on the main thread.
  RemoveOldFiles(lines.back().date);
}

void EventLogAnalytics::RemoveOldFiles(const LocalDateTime& today) {
  if (YyyymmddOfDate(today) == cleanedForDay_) return;
  cleanedForDay_ = YyyymmddOfDate(today);
  const std::optional<int> todayNumber = DayNumberOf(today);
  if (!todayNumber) return;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<LocalDateTime> date = EventFileDate(it->path().filename().string());
    if (!date) continue;
    const std::optional<int> day = DayNumberOf(*date);
    // With 30 days and today as day 1000, day 970 is removed and 971 to 1000 stay.
    if (day && *day <= *todayNumber - settings_.retentionDays) {
      // A separate error code, because the loop ends on ec and one file that cannot be removed
      // must not stop it.
      std::error_code removing;
      fs::remove(it->path(), removing);
    }
  }
}

std::string LoadOrCreateInstallId(const fs::path& folder) {
  const fs::path file = folder / "install_id";
  {
    std::ifstream in(file);
    std::string id;
    // Anything but 32 lower-case hex digits, such as a cut-off line, is replaced by a new id.
    if (in && std::getline(in, id) && id.size() == 32 &&
        id.find_first_not_of("0123456789abcdef") == std::string::npos)
      return id;
  }
  std::random_device entropy;
  const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += hex[entropy() & 15];
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path temp = folder / "install_id.tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    if (!out.flush()) return id;
  }
  // Renaming a finished temporary file keeps a half-written id out of install_id. If the rename
  // fails, the id is still returned.
  fs::rename(temp, file, ec);
  return id;
}

}  // namespace ub
