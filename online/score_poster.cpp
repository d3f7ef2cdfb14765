/*
 * Queues shape completions in the store, sends them to the backend one by one and hands the score
 * to the leaderboard when the queue is empty. A completion or a sign-in starts Flush; each
 * accepted or finally refused report leads back into Flush until Finish runs. The stored list is
 * the only copy of the queue and is read afresh at each step, so reports added during a request
 * are kept.
 */
#include "online/score_poster.h"

#include "online/backend_json.h"
#include "online/nimbo_leaderboard.h"
#include "online/nimbo_login.h"
#include "platform/json.h"

namespace ub {
namespace {

// Refusals that a retry cannot change: the report is dropped, not kept for ever.
bool IsFinal(BackendErrorCode code) {
  return code == BackendErrorCode::StrokeNotSolved || code == BackendErrorCode::InvalidRequest;
}

}  // namespace

void ScorePoster::Awake() { ClaimInstance(false); }

void ScorePoster::Start() {
  // A component that is not the instance does not subscribe, so it starts no second chain of
  // requests at sign-in.
  if (Instance() != this) return;
  if (NimboLogin* login = NimboLogin::Instance()) login->AddLoginSuccessListner(*this, &ScorePoster::OnLoginSuccess);
}

bool ScorePoster::signedIn() const {
  const NimboLogin* login = NimboLogin::Instance();
  return backend && login && login->isLoggedIn();
}

std::vector<ShapeCompletionRequest> ScorePoster::pending() const {
  std::vector<ShapeCompletionRequest> reports;
  const std::optional<Json> stored = ParseJson(engine().store().GetString(PENDING_KEY, "[]"));
  // Text that does not parse, or is not an array, counts as an empty queue. A damaged entry is
  // skipped by itself and leaves the store at the next Save.
  if (!stored || !stored->is_array()) return reports;
  for (const Json& item : *stored) {
    ShapeCompletionRequest report;
    if (!item.is_object() || !ReadMember(item, "PackId", report.PackId) || !ReadMember(item, "ShapeId", report.ShapeId) ||
        !ReadMember(item, "Stroke", report.Stroke))
      continue;
    reports.push_back(std::move(report));
  }
  return reports;
}

void ScorePoster::Save(const std::vector<ShapeCompletionRequest>& reports) {
  Json list = Json::array();
  for (const ShapeCompletionRequest& r : reports)
    list.push_back({{"PackId", r.PackId}, {"ShapeId", r.ShapeId}, {"Stroke", r.Stroke}});
  engine().store().SetString(PENDING_KEY, DumpJson(list));
  engine().store().Save();
}

void ScorePoster::OnFirstCompletion(int packId, int shapeId, const std::vector<int>& stroke) {
  std::vector<ShapeCompletionRequest> reports = pending();
  reports.push_back({packId, shapeId, stroke});
  // Stored before anything is sent, so the report is still there if the app closes before the
  // answer.
  Save(reports);
  if (signedIn()) Flush();
}

void ScorePoster::OnLoginSuccess() {
  // Kept as a flag because Finish may come only after several reports have been answered.
  checkAtEnd_ = true;
  Flush();
}

// One report at a time, oldest first; the score once none is left.
void ScorePoster::Flush() {
  if (flushing_) {
    flushAgain_ = true;
    return;
  }
  std::vector<ShapeCompletionRequest> reports = pending();
  if (reports.empty()) {
    Finish();
    return;
  }
  flushing_ = true;
  // A copy, since the answer has to recognise this report after the list has been read again.
  const ShapeCompletionRequest report = reports.front();
  auto next = [this, report](bool keep) {
    flushing_ = false;
    // The queue may have grown meanwhile, so the head is removed only if its ids match the report
    // sent. With 1/4 and 1/5 queued and 1/6 added while 1/4 is sent, success leaves 1/5 and 1/6,
    // and Flush goes on with 1/5.
    std::vector<ShapeCompletionRequest> left = pending();
    if (!keep && !left.empty() && left.front().PackId == report.PackId && left.front().ShapeId == report.ShapeId) {
      left.erase(left.begin());
      Save(left);
    }
    flushAgain_ = false;
    if (keep) return;  // the backend is away: the next completion or sign-in tries again
    Flush();
  };
  backend->ReportShapeCompletion(
      report, WhileAlive(*this, [next](const ShapeCompletionResult&) { next(false); }),
      WhileAlive(*this, [next, report](const BackendError& error) {
        Log::Error("ScorePoster: report of shape " + std::to_string(report.PackId) + "/" +
                   std::to_string(report.ShapeId) + " failed: " + DumpJson(ToJson(error)));
        // A final refusal removes the report just as success does; any other error keeps it at the
        // head and ends the chain.
        next(!IsFinal(error.code));
      }));
}

void ScorePoster::Finish() {
  NimboLeaderboard* board = NimboLeaderboard::Instance();
  if (!board || !completedShapes) return;
  const int count = completedShapes();
  if (!checkAtEnd_) {
    board->PostScore(count);
    return;
  }
  // Cleared only once a board and a count are at hand; if either is missing above, the comparison
  // waits for a later Finish.
  checkAtEnd_ = false;
  board->RequestPlayerScore([count](const std::vector<int>& values) {
    NimboLeaderboard* board = NimboLeaderboard::Instance();
    // The last of the three values is the one compared: with 12 there and a count of 15, 15 is
    // posted; with 15 there, nothing is. The board is looked up again because it may have gone
    // since the request.
    if (board && values.size() == 3 && values[2] < count) board->PostScore(count);
  });
}

}  // namespace ub
