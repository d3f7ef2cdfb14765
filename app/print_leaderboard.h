#pragma once
// `--print-leaderboard NAME [--version N]`: signs in as the data folder's player on the
// backend the game would use, prints the board's first rows and the player's own row as
// JSON lines, and returns the exit status.
#include <filesystem>
#include <optional>
#include <string>

namespace ub {

struct PrintLeaderboardOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::string backendUrl;  // empty: the embedded backend in the data folder
  std::string name;        // "score", "score_daily" or "score_weekly"
  std::optional<int> version;
};

int PrintLeaderboard(const PrintLeaderboardOptions& options);

}  // namespace ub
