/*
 * Each overridden call adds its name to `order` and parks its request and both callbacks in the
 * deque for its kind, running neither callback. A test then passes that deque and an index to
 * Answer or Refuse, which takes the entry out and posts the matching callback to the main-thread
 * queue. The game code therefore gets its answer when the queue is drained, outside both its own
 * call and the test's.
 */
#pragma once
// The scripted backend with the board calls held until the test answers them, so a test
// can deliver answers in any order.
#include <deque>
#include <string>
#include <vector>

#include "tests/scripted_backend.h"

namespace ub::test {

template <class Request, class Result>
struct HeldCall {
  // The request is kept as a copy, so a test can still inspect what was asked after the caller's
  // own object is gone.
  Request request;
  Backend::ResultCallback<Result> ok;
  Backend::ErrorCallback fail;
};

class BoardScriptBackend : public ScriptedBackend {
 public:
  explicit BoardScriptBackend(MainQueue& queue) : ScriptedBackend(queue), queue_(queue) {}

  // New calls join at the back, so index 0 is the oldest one still held. Taking call 0 out of
  // three turns the former call 1 into the new call 0.
  std::deque<HeldCall<LeaderboardRequest, LeaderboardResult>> pages;
  std::deque<HeldCall<LeaderboardAroundPlayerRequest, LeaderboardResult>> ranks;
  std::deque<HeldCall<StatisticsUpdateRequest, StatisticsUpdateResult>> posts;
  std::deque<HeldCall<ShapeCompletionRequest, ShapeCompletionResult>> reports;
  std::deque<HeldCall<PlayerStatisticsRequest, PlayerStatisticsResult>> statistics;
  std::deque<HeldCall<DisplayNameRequest, DisplayNameResult>> names;
  std::vector<std::string> order;  // call names as made

  // Takes call i of a queue and posts its answer; it arrives at the next frame.
  template <class Q, class R>
  void Answer(Q& q, size_t i, R result) {
    // The entry is copied out first because erase destroys it. An index with no held call makes
    // at() throw instead of reading past the end.
    auto call = q.at(i);
    q.erase(q.begin() + long(i));
    // The lambda owns copies of the call and the result, so later changes to the deque can't
    // disturb a posted answer.
    queue_.Post([call, result] { call.ok(result); });
  }
  template <class Q>
  void Refuse(Q& q, size_t i, BackendError error) {
    auto call = q.at(i);
    q.erase(q.begin() + long(i));
    queue_.Post([call, error] { call.fail(error); });
  }

  void GetLeaderboard(const std::string&, const LeaderboardRequest& r, ResultCallback<LeaderboardResult> ok,
                      ErrorCallback fail) override {
    order.push_back("GetLeaderboard");
    pages.push_back({r, std::move(ok), std::move(fail)});
  }
  void GetLeaderboardAroundPlayer(const std::string&, const LeaderboardAroundPlayerRequest& r,
                                  ResultCallback<LeaderboardResult> ok, ErrorCallback fail) override {
    order.push_back("GetLeaderboardAroundPlayer");
    ranks.push_back({r, std::move(ok), std::move(fail)});
  }
  void UpdatePlayerStatistics(const std::string&, const StatisticsUpdateRequest& r,
                              ResultCallback<StatisticsUpdateResult> ok, ErrorCallback fail) override {
    order.push_back("UpdatePlayerStatistics");
    posts.push_back({r, std::move(ok), std::move(fail)});
  }
  void ReportShapeCompletion(const std::string&, const ShapeCompletionRequest& r,
                             ResultCallback<ShapeCompletionResult> ok, ErrorCallback fail) override {
    order.push_back("ReportShapeCompletion");
    reports.push_back({r, std::move(ok), std::move(fail)});
  }
  void UpdateDisplayName(const std::string&, const DisplayNameRequest& r, ResultCallback<DisplayNameResult> ok,
                         ErrorCallback fail) override {
    order.push_back("UpdateDisplayName");
    names.push_back({r, std::move(ok), std::move(fail)});
  }
  void GetPlayerStatistics(const std::string&, const PlayerStatisticsRequest& r,
                           ResultCallback<PlayerStatisticsResult> ok, ErrorCallback fail) override {
    order.push_back("GetPlayerStatistics");
    statistics.push_back({r, std::move(ok), std::move(fail)});
  }

 private:
  MainQueue& queue_;
};

}  // namespace ub::test
