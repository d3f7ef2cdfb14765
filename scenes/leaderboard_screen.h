#pragma once
// The board screen's objects, on a canvas of their own kept for the whole run; inactive
// until the leaderboard service shows it.
namespace ub {

class BackendClient;
class Engine;
class GameObject;

GameObject& CreateLeaderboardScreen(Engine& engine, BackendClient* backend);

}  // namespace ub
