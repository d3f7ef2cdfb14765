/*
 * Answers every request from memory and posts the callbacks to the main queue instead of running
 * them inside the call.
 */
#include "services/local_game_service.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/main_queue.h"

namespace ub {

void LocalGameService::Authenticate(std::function<void(bool)> done) {
  if (done) queue_.Post([done] { done(true); });
}

void LocalGameService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
  // try_emplace leaves an existing entry alone, so a first score counts even when negative. With
  // 50 stored, 30 changes nothing and 80 replaces it.
  int64_t& best = best_.try_emplace(leaderboardId, score).first->second;
  best = std::max(best, score);
  if (done) queue_.Post([done] { done(true); });
}

void LocalGameService::ShowLeaderboardUI() {
  Log::Info("LocalGameService: the platform has no leaderboard screen of its own on the desktop");
}

int64_t LocalGameService::BestScore(const std::string& leaderboardId) const {
  auto it = best_.find(leaderboardId);
  return it == best_.end() ? 0 : it->second;
}

}  // namespace ub
