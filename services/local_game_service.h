#pragma once
// The platform game service on the desktop: a local player who is always signed in. Its
// scores are kept for the run; the game's own leaderboard screen shows the boards.
#include <cstdint>
#include <map>
#include <string>

#include "platform/game_service.h"

namespace ub {

class MainQueue;

class LocalGameService : public GameService {
 public:
  explicit LocalGameService(MainQueue& queue, std::string userName = "Player")
      : queue_(queue), userName_(std::move(userName)) {}

  bool LocalUserAuthenticated() const override { return true; }
  std::string LocalUserName() const override { return userName_; }
  void Authenticate(std::function<void(bool)> done) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowLeaderboardUI() override;
  int64_t BestScore(const std::string& leaderboardId) const;

 private:
  MainQueue& queue_;
  std::string userName_;
  std::map<std::string, int64_t> best_;
};

}  // namespace ub
