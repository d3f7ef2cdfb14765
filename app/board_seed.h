#pragma once
// Fills a backend file with other players on the boards, for scenarios and benchmarks:
// player i signs in as "seed-i", is named "Player i" (player 0 plain "Player", the
// desktop game service's name) and has the score count - i on all three boards.
#include <filesystem>
#include <string>

namespace ub {

// False, with the reason, when the file cannot be opened or written.
bool SeedBoardPlayers(const std::filesystem::path& backendFile, int count, std::string* error = nullptr);

}  // namespace ub
