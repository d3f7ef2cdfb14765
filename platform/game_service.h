#pragma once
// The platform's game service as the game sees it: its local user, scores and its own
// leaderboard screen. Answers arrive later, on the main thread.
#include <cstdint>
#include <functional>
#include <string>

namespace ub {

class GameService {
 public:
  virtual ~GameService() = default;

  virtual bool LocalUserAuthenticated() const = 0;
  virtual std::string LocalUserName() const = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool success)> done) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace ub
