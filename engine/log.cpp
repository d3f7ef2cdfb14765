/*
 * Sends log lines to stderr and to the captures installed at that moment. Info and Error both go
 * through Write, which shares one mutex-guarded state with SetEcho and with the constructor and
 * destructor of LogCapture, so several threads may log at once.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ub {
namespace {

// Service callbacks may log from other threads before they reach the main queue.
struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  bool echo = true;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
  if (s.echo) {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                 int(text.size()), text.data());
  }
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

}  // namespace Log

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  // Waits for a Write in progress, which may be appending to this capture.
  std::lock_guard lock(State().mutex);
  std::erase(State().captures, this);
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::ContainsError(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == LogLevel::Error && l.text.find(text) != std::string::npos;
  });
}

}  // namespace ub

namespace ub {

void FailHard(const std::string& reason) {
  Log::Error(reason);
  // Reaches stderr even when echo is muted.
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace ub
