/*
 * Works directly on the backend database, without a server or client: each player is logged in,
 * then named and scored with the session ticket of that login. One time, taken at the start,
 * serves all the calls.
 */
#include "app/board_seed.h"

#include <chrono>

#include "services/backend_database.h"

namespace ub {

bool SeedBoardPlayers(const std::filesystem::path& backendFile, int count, std::string* error) {
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  std::unique_ptr<BackendDatabase> db = BackendDatabase::Open(backendFile, now);
  if (!db) {
    if (error) *error = "cannot open " + backendFile.string();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    BackendAnswer<LoginResult> login = db->LoginWithCustomId({"", "seed-" + std::to_string(i), true, std::nullopt}, now);
    if (!login.result) {
      if (error) *error = login.error.ErrorMessage;
      return false;
    }
    const std::string& session = login.result->SessionTicket;
    db->UpdateDisplayName(session, {i == 0 ? "Player" : "Player " + std::to_string(i)}, now);
    // Scores fall as the index rises, so there are no ties: a count of 3 gives players 0, 1 and 2
    // the scores 3, 2 and 1.
    const int value = count - i;
    db->UpdatePlayerStatistics(session, {{{"score", value}, {"score_daily", value}, {"score_weekly", value}}}, now);
  }
  return true;
}

}  // namespace ub
