#pragma once
// A wall-clock reading in the player's local time, as the device reports it. No time zone
// is attached: day counts built on it follow the local calendar.
namespace ub {

struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

}  // namespace ub
