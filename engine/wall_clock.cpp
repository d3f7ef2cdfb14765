#include "engine/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace ub {

LocalDateTime WallClockNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second reads as 60; the game's day counts want 0..59.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          std::min(local.tm_sec, 59)};
}

}  // namespace ub
