/*
 * Turns an optional first day into the list of event files to read, then prints every line that
 * parses to stdout and sends notes and the count of unreadable lines to stderr.
 */
#include "app/print_events.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "app/game_services.h"
#include "services/event_log_reader.h"

namespace ub {

int PrintEvents(const std::filesystem::path& dataDir, std::optional<std::string_view> since) {
  // Left empty when no day is given, which sets no lower limit on the files.
  std::optional<LocalDateTime> from;
  if (since) {
    from = ParseIsoDate(*since);
    if (!from) {
      std::fprintf(stderr, "unbroken: --since needs a date as YYYY-MM-DD\n");
      return 2;
    }
  }
  const std::filesystem::path folder = EventLogFolder(dataDir);
  const std::vector<std::filesystem::path> files = EventFilesSince(folder, from);
  if (files.empty()) {
    std::fprintf(stderr, "unbroken: no events are stored in %s%s\n", folder.c_str(), since ? " from that day" : "");
    // Having nothing to print is not a failure, so the status is 0.
    return 0;
  }
  long unreadable = 0;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      // Empty lines are passed over and do not count as unreadable.
      if (line.empty()) continue;
      if (std::optional<StoredEvent> event = ReadEventLine(line)) std::printf("%s\n", EventLineText(*event).c_str());
      else ++unreadable;
    }
  }
  if (unreadable > 0) std::fprintf(stderr, "unbroken: %ld stored line%s did not read and were left out\n", unreadable,
                                   unreadable == 1 ? "" : "s");
  return 0;
}

}  // namespace ub
