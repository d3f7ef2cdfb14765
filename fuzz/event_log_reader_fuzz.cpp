// Reads arbitrary text as a stored event line, and as a date and an event file name: an
// event read prints as one line, and a date read names a real day that prints back as the
// same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_check.h"
#include "services/event_log_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<StoredEvent> event = ReadEventLine(text)) {
    UB_FUZZ_CHECK(!event->event.empty());
    UB_FUZZ_CHECK(EventLineText(*event).find('\n') == std::string::npos);
  }
  if (const std::optional<LocalDateTime> date = ParseIsoDate(text)) {
    UB_FUZZ_CHECK(DayNumberOf(*date).has_value());
    char back[16];
    std::snprintf(back, sizeof back, "%04d-%02d-%02d", date->year, date->month, date->day);
    UB_FUZZ_CHECK(text == back);
    UB_FUZZ_CHECK(EventFileDate("events-" + text + ".jsonl").has_value());
  }
  if (const std::optional<LocalDateTime> date = EventFileDate(text)) UB_FUZZ_CHECK(DayNumberOf(*date).has_value());
  return 0;
}
