/*
 * Reads and posts the three boards' scores through the backend and keeps the highest version seen
 * of each board. A login requests a page of each board to learn these versions; later answers are
 * compared with them, so values from before a reset are not shown as current. A page comes first
 * and the player's rank follows it, asked for the same version. Awake must fill the key and
 * version tables before any request, because requests look up names and versions by board type.
 */
#include "online/nimbo_leaderboard.h"

#include "online/backend_json.h"
#include "online/leaderboard_json.h"
#include "online/nimbo_login.h"

namespace ub {

void NimboLeaderboard::Awake() {
  // An instance that fails to claim the place leaves its tables empty, and Start returns early for
  // it too.
  if (!ClaimInstance(false)) return;
  InitData();
}

void NimboLeaderboard::Start() {
  // Without this test a second instance would also subscribe, and each login would request the
  // boards twice.
  if (Instance() != this) return;
  if (NimboLogin* login = NimboLogin::Instance()) login->AddLoginSuccessListner(*this, &NimboLeaderboard::OnLoginSuccess);
}

void NimboLeaderboard::InitData() {
  // A new board needs an entry here, in listStatisticKey and in the version table: this one names
  // the statistic to read, the list says which statistics a score is posted to.
  statisticKey = {{LeaderboardType::AllTime, SCORE_ALL_TIME_KEY},
                  {LeaderboardType::Today, SCORE_DAILY_KEY},
                  {LeaderboardType::ThisWeek, SCORE_WEEKLY_KEY}};
  listStatisticKey = {SCORE_ALL_TIME_KEY, SCORE_DAILY_KEY, SCORE_WEEKLY_KEY};
  // Starting at 0 lets the first page of version 0 or higher through, and that page then sets the
  // real number.
  statisticVersion = {{LeaderboardType::AllTime, 0}, {LeaderboardType::Today, 0}, {LeaderboardType::ThisWeek, 0}};
  userScoreVersion = statisticVersion;
}

// Only to learn each board's current version.
void NimboLeaderboard::OnLoginSuccess() {
  RequestLeaderboard(LeaderboardType::Today, 0, 10);
  RequestLeaderboard(LeaderboardType::ThisWeek, 0, 10);
  RequestLeaderboard(LeaderboardType::AllTime, 0, 10);
}

// While this object lives, an answer leads to either the page callback or pError; a page of an old
// version counts as an error. Without a backend pError runs before this method returns. The rank
// comes later and may not come at all, so a caller must not wait for it to show the page.
void NimboLeaderboard::RequestLeaderboard(LeaderboardType type, int startPosition, int maxResultCount,
                                          PageCallback pLeaderboardResult, std::function<void()> pError,
                                          RankCallback playerRankResult) {
  if (!backend) {
    if (pError) pError();
    return;
  }
  LeaderboardRequest request;
  request.StatisticName = statisticKey[type];
  request.StartPosition = startPosition;
  request.MaxResultsCount = maxResultCount;
  backend->GetLeaderboard(
      request,
      WhileAlive(*this,
                 [this, type, pLeaderboardResult, pError, playerRankResult](const LeaderboardResult& result) {
                   // A page from before a reset that answers after a newer one: its
                   // values are yesterday's, not to be shown as today's.
                   if (result.Version < statisticVersion[type]) {
                     Log::Info("NimboLeaderboard: dropped a page of version " + std::to_string(result.Version) +
                               " of " + statisticKey[type] + ", current is " +
                               std::to_string(statisticVersion[type]));
                     if (pError) pError();
                     return;
                   }
                   if (pLeaderboardResult) pLeaderboardResult(result.Leaderboard);
                   // Must come before the rank request, whose answer is accepted only if it
                   // matches the known version. With 4 known and a page of version 5, the known
                   // version becomes 5 and the rank is asked for 5; left at 4, that rank would be
                   // dropped.
                   SetupStatisticVersion(type, result.Version);
                   // The rank is asked only now, for the page's own version: asked at
                   // once it would carry whatever version was known then (0 before the
                   // sign-in's requests answer, yesterday's just after a reset).
                   if (playerRankResult) RequestPlayerRank(type, result.Version, playerRankResult);
                 }),
      [pError](const BackendError&) {
        // This callback is not tied to this object's life, so pError must itself cope with its
        // owner being gone.
        if (pError) pError();
      });
}

// Expects a backend and a callback that is set, as RequestLeaderboard has checked both. A single
// row around the player is requested, so row 0 is taken as the player's own. An error, an empty
// answer or another version gives no call at all, and the page stays without a rank.
void NimboLeaderboard::RequestPlayerRank(LeaderboardType type, int version, RankCallback playerRankResult) {
  LeaderboardAroundPlayerRequest request;
  request.StatisticName = statisticKey[type];
  request.MaxResultsCount = 1;
  request.Version = version;
  backend->GetLeaderboardAroundPlayer(
      request, WhileAlive(*this,
                          [this, type, version, playerRankResult](const LeaderboardResult& result) {
                            // Also dropped when a newer version became known meanwhile.
                            if (!result.Leaderboard.empty() && result.Version == version &&
                                result.Version == statisticVersion[type])
                              playerRankResult(result.Leaderboard[0].Position, result.Leaderboard[0].StatValue);
                            // Logged for dropped answers too, so the log shows a rank that never
                            // reached the screen.
                            Log::Info("Rank result = " + DumpJson(ToJson(result)));
                          }),
      [](const BackendError&) {});
}

// The known version only goes up: with 7 known, 6 changes nothing and 8 is taken. Answers can
// arrive out of order, and a late old one must not make old values current again.
void NimboLeaderboard::SetupStatisticVersion(LeaderboardType type, int version) {
  int& known = statisticVersion[type];
  if (version > known) known = version;
}

// Reports the outcome through done: false at once without a backend, otherwise when the backend
// answers. The callbacks hold done and not this, so the outcome is delivered even after this
// object is gone, and done must guard whatever it captures.
void NimboLeaderboard::PostScore(int score, std::function<void(bool)> done) {
  if (!backend) {
    if (done) done(false);
    return;
  }
  StatisticsUpdateRequest request;
  // The same score goes to the three statistics in one request, so one answer covers them
  // together.
  for (const std::string& name : listStatisticKey) request.Statistics.push_back({name, score});
  backend->UpdatePlayerStatistics(
      request,
      [done](const StatisticsUpdateResult&) {
        Log::Info("NimboLeaderboard: pos score success {}");
        if (done) done(true);
      },
      [done](const BackendError& error) {
        Log::Error("NimboLeaderboard: pos score error " + DumpJson(ToJson(error)));
        if (done) done(false);
      });
}

// Gives one value per board in the order of kLeaderboardTypes (today, this week, all time),
// whatever order the backend answers in. Callers can rely on three values, as a board without a
// usable score gets 0.
void NimboLeaderboard::RequestPlayerScore(std::function<void(const std::vector<int>&)> pResult,
                                          std::function<void()> pError) {
  if (!backend) {
    if (pError) pError();
    return;
  }
  PlayerStatisticsRequest request;
  for (LeaderboardType type : kLeaderboardTypes) request.StatisticNames.push_back(statisticKey[type]);
  backend->GetPlayerStatistics(
      request, WhileAlive(*this,
                          [this, pResult](const PlayerStatisticsResult& result) {
                            Log::Info("NimboLeaderboard: playser stattistics = " + DumpJson(ToJson(result)));
                            if (!pResult) return;
                            std::vector<int> values;
                            for (LeaderboardType type : kLeaderboardTypes) {
                              int value = 0;
                              for (const StatisticValue& s : result.Statistics) {
                                if (s.StatisticName != statisticKey[type]) continue;
                                // A score from an older version belongs to a period that is over.
                                // With version 12 known for today, a 340 from version 11 is given
                                // as 0, and userScoreVersion keeps its earlier number. A newer
                                // version than the known one is accepted.
                                if (s.Version >= statisticVersion[type]) {
                                  userScoreVersion[type] = s.Version;
                                  value = s.Value;
                                }
                                // Ends the search at the first statistic with this name, even if
                                // it was too old to use.
                                break;
                              }
                              values.push_back(value);
                            }
                            pResult(values);
                          }),
      [pError](const BackendError&) {
        if (pError) pError();
      });
}

// Does nothing while signed out, so callers other than the button are held to the same rule.
void NimboLeaderboard::ShowDefaultLeaderboardUI() {
  NimboLogin* login = NimboLogin::Instance();
  if (!login || !login->isLoggedIn()) return;
  // The screen is made at the first opening and kept; later calls only switch it on again. Without
  // a maker function nothing is shown.
  if (!leaderboardUI && leaderboardUIPrefab) leaderboardUI = leaderboardUIPrefab();
  if (GameObject* screen = leaderboardUI.Get()) screen->SetActive(true);
}

}  // namespace ub
