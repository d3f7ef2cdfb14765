#pragma once
// The machine's local date and time.
#include "engine/local_date_time.h"

namespace ub {

LocalDateTime WallClockNow();

}  // namespace ub
