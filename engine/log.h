#pragma once
// The engine's log: info and error lines. There is one log per process, like stderr;
// tests install a LogCapture to read what the game wrote.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ub {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Lines go to stderr unless muted (the headless tests keep their output short).
void SetEcho(bool echo);
}  // namespace Log

// Collects every line written while it lives. Captures nest; each sees all lines.
// Logs the reason, writes it to stderr and stops the program, in every build: for faults
// that must not go on quietly.
[[noreturn]] void FailHard(const std::string& reason);

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;  // any line containing the text
  bool ContainsError(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace ub
