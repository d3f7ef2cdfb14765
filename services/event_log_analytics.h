#pragma once
// Analytics on the desktop: every event becomes one JSON line in
// <folder>/events-YYYY-MM-DD.jsonl (the player's local date). The game's calls only add a
// line to a buffer; a writer thread appends the buffer to the files at least once a
// second, and at once when asked (background, quit). Files older than the retention are
// deleted. A disk that is full or read-only loses events, never the game.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/local_date_time.h"
#include "engine/main_queue.h"
#include "platform/analytics_service.h"

namespace ub {

struct AnalyticsClockReading {
  LocalDateTime local;
  int64_t utcMs = 0;  // Unix milliseconds
};

struct EventLogSettings {
  // Now; the system clock and zone when empty. Read on the main thread.
  std::function<AnalyticsClockReading()> clock;
  std::string installId;
  int retentionDays = 30;  // the files of this many local dates, today's included, are kept
  double flushIntervalSeconds = 1;
  bool writerThread = true;  // without it, lines are written only by Flush
};

class EventLogAnalytics final : public AnalyticsService {
 public:
  EventLogAnalytics(MainQueue& queue, std::filesystem::path folder, EventLogSettings settings);
  ~EventLogAnalytics() override;  // writes what is left
  EventLogAnalytics(const EventLogAnalytics&) = delete;
  EventLogAnalytics& operator=(const EventLogAnalytics&) = delete;

  void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  std::string LoginEventName() const override { return "login"; }
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

  // Writes the buffer now and waits for it; for quitting and for tests.
  void Flush();
  // Wakes the writer without waiting, for the app going to the background.
  void RequestFlush();
  // Events that could not be written (full or read-only disk) since the start.
  int64_t lostEvents() const;

  static std::string FileNameOf(const LocalDateTime& date);  // events-YYYY-MM-DD.jsonl

 private:
  struct PendingLine {
    LocalDateTime date;
    std::string text;
  };
  void Add(const std::string& name, std::string parametersJson);
  void WriteOut();  // any thread; one at a time
  void RemoveOldFiles(const LocalDateTime& today);
  void Work();

  MainQueue& queue_;
  const std::filesystem::path folder_;
  EventLogSettings settings_;
  std::string screen_;  // main thread

  mutable std::mutex bufferMutex_;
  std::vector<PendingLine> buffer_;
  int64_t lost_ = 0;
  bool flushRequested_ = false;
  bool stopping_ = false;
  std::condition_variable wake_;

  std::mutex writeMutex_;   // file work
  int cleanedForDay_ = 0;   // yyyymmdd whose old files were last removed
  bool failing_ = false;    // the last write failed; logged once per run of failures

  std::thread writer_;  // last: started once everything above exists
};

// A random id kept in <folder>/install_id, made on first use. When it cannot be written,
// a new id serves this run.
std::string LoadOrCreateInstallId(const std::filesystem::path& folder);

}  // namespace ub
