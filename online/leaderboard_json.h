#pragma once
// Leaderboard and statistics records as JSON, for the log and the command line.
#include "platform/backend.h"
#include "platform/json.h"

namespace ub {

Json ToJson(const LeaderboardEntry& entry);
Json ToJson(const LeaderboardResult& result);
Json ToJson(const PlayerStatisticsResult& result);

}  // namespace ub
