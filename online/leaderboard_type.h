#pragma once
// The three boards of the game, in the order of the screen's chooser.
namespace ub {

enum class LeaderboardType : int { Today = 0, ThisWeek = 1, AllTime = 2 };

inline constexpr LeaderboardType kLeaderboardTypes[] = {LeaderboardType::Today, LeaderboardType::ThisWeek,
                                                        LeaderboardType::AllTime};

}  // namespace ub
