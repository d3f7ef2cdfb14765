#pragma once
// The game's gateway to the backend's boards: posts the score to the three statistics,
// reads pages and the player's own rank, and opens the board screen. Remembers the
// version each board last reported, so values from an earlier day or week are not shown
// as current.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "online/backend_client.h"
#include "online/leaderboard_type.h"
#include "platform/backend.h"
#include "platform/engine.h"

namespace ub {

class NimboLeaderboard : public SingleInstance<NimboLeaderboard> {
 public:
  static inline const std::string SCORE_ALL_TIME_KEY = "score";
  static inline const std::string SCORE_DAILY_KEY = "score_daily";
  static inline const std::string SCORE_WEEKLY_KEY = "score_weekly";

  using PageCallback = std::function<void(const std::vector<LeaderboardEntry>&)>;
  using RankCallback = std::function<void(int position, int score)>;

  // Wired by the scene.
  BackendClient* backend = nullptr;
  // Makes the board screen's object, inactive; called on the first show.
  std::function<GameObject*()> leaderboardUIPrefab;
  Ref<GameObject> leaderboardUI;

  std::map<LeaderboardType, std::string> statisticKey;
  std::map<LeaderboardType, int> statisticVersion;
  std::map<LeaderboardType, int> userScoreVersion;
  std::vector<std::string> listStatisticKey;

  void InitData();
  // One page; with a rank callback also the player's own row, asked once the page has
  // answered and for the page's version (see the .cpp).
  void RequestLeaderboard(LeaderboardType type, int startPosition, int maxResultCount, PageCallback pLeaderboardResult = {},
                          std::function<void()> pError = {}, RankCallback playerRankResult = {});
  // Versions only move forward: a late answer from before a reset cannot take one back.
  void SetupStatisticVersion(LeaderboardType type, int version);
  // The same value to all three statistics; `done` (optional) is told whether it was taken.
  void PostScore(int score, std::function<void(bool)> done = {});
  // Today, this week, all time; 0 for a value of an earlier version.
  void RequestPlayerScore(std::function<void(const std::vector<int>&)> pResult = {}, std::function<void()> pError = {});
  void ShowDefaultLeaderboardUI();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLoginSuccess();
  void RequestPlayerRank(LeaderboardType type, int version, RankCallback playerRankResult);
};

}  // namespace ub
