#pragma once
// Fills a backend database with players on the boards: player i is "seed-i", named
// "Player i", with the score `score(i)` posted to the three statistics at nowMs.
#include <functional>
#include <string>

#include "services/backend_database.h"

namespace ub::test {

inline void SeedBoards(BackendDatabase& db, int players, int64_t nowMs, const std::function<int(int)>& score) {
  for (int i = 0; i < players; ++i) {
    const std::string id = "seed-" + std::to_string(i);
    BackendAnswer<LoginResult> login = db.LoginWithCustomId({"", id, true, std::nullopt}, nowMs);
    if (!login.result) continue;
    const std::string& session = login.result->SessionTicket;
    db.UpdateDisplayName(session, {"Player " + std::to_string(i)}, nowMs);
    const int value = score(i);
    db.UpdatePlayerStatistics(session, {{{"score", value}, {"score_daily", value}, {"score_weekly", value}}}, nowMs);
  }
}

}  // namespace ub::test
