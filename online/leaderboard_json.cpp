/*
 * Builds JSON from leaderboard pages and player statistics, with the record's field names as keys;
 * a page uses the entry conversion for its rows.
 */
#include "online/leaderboard_json.h"

namespace ub {

Json ToJson(const LeaderboardEntry& entry) {
  return {{"Position", entry.Position},
          {"PlayerId", entry.PlayerId},
          {"DisplayName", entry.DisplayName},
          {"StatValue", entry.StatValue}};
}

Json ToJson(const LeaderboardResult& result) {
  // Made an array up front, so a page without entries is still written as an empty list; the
  // statistics below do the same.
  Json rows = Json::array();
  for (const LeaderboardEntry& entry : result.Leaderboard) rows.push_back(ToJson(entry));
  return {{"Leaderboard", rows}, {"Version", result.Version}};
}

Json ToJson(const PlayerStatisticsResult& result) {
  Json stats = Json::array();
  for (const StatisticValue& s : result.Statistics)
    stats.push_back({{"StatisticName", s.StatisticName}, {"Value", s.Value}, {"Version", s.Version}});
  return {{"Statistics", stats}};
}

}  // namespace ub
