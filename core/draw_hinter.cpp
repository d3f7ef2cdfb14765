/*
 * Finds a path that continues the stroke and moves a hand along its next steps. TryHintFromChain
 * stores the path in hintResult, counted from the stroke's first dot, so the length of dotChain
 * tells the routine where to begin. hintState stays Animation after a single showing ends, until
 * StopHint; a second request is recognised by that.
 */
#include "core/draw_hinter.h"

#include <algorithm>
#include <string>

#include "core/complex_line_shape.h"
#include "platform/tween.h"

namespace ub {

void DrawHinter::Awake() { ShowHand(false); }

void DrawHinter::ShowHand(bool visible) {
  if (Image* hand = handIcon.Get()) hand->gameObject().SetActive(visible);
}

bool DrawHinter::TryHintFromChain(const std::vector<int>& dotChain, bool loop) {
  hintResult.clear();
  if (!calculator.CanGoByChain(dotChain, hintResult)) {
    Log::Error("Can not go");
    return false;
  }
  std::string path;
  for (int dot : hintResult) path += (path.empty() ? "" : " → ") + std::to_string(dot);
  Log::Error("CanGo, path = " + path);
  ResetAction();
  hintCoroutine = StartRoutine(DoHintFromChain(dotChain, loop));
  return true;
}

void DrawHinter::StopHint() {
  ResetAction();
  ShowHand(false);
  hintState = HintState::Idle;
}

// Stopping the routine does not stop a move it has already started, so the hand's tween is killed
// too.
void DrawHinter::ResetAction() {
  StopRoutine(hintCoroutine);
  if (Image* hand = handIcon.Get()) KillTweens(hand->transform());
}

// With 3 dots drawn and a path of 10, count is min(2 + 5, 8) = 7 and dots 0 to 7 are returned. A
// path of fewer than two dots gives a negative count and an empty list.
std::vector<int> DrawHinter::GetListFill(const std::vector<int>& dotChain) const {
  const int count = std::min(std::max(0, int(dotChain.size()) - 1) + HINT_LENGTH, int(hintResult.size()) - 2);
  if (count < 0) return {};
  return {hintResult.begin(), hintResult.begin() + count + 1};
}

// The chain is taken by value because the routine outlives the call. With 3 dots drawn and a path
// of 10, i runs from 2 to 6, five moves ending on entry 7.
Routine DrawHinter::DoHintFromChain(std::vector<int> dotChain, bool loop) {
  hintState = HintState::Animation;
  int i = std::max(0, int(dotChain.size()) - 1);
  const int end = std::min(i + HINT_LENGTH, int(hintResult.size()) - 1);
  if (i >= end) co_return;
  for (; i < end; ++i) {
    // Fetched per step: the board or the hand may be gone after a wait.
    ComplexLineShape* board = shape.Get();
    Image* hand = handIcon.Get();
    if (!board || !hand) co_return;
    ShowHand(true);
    hand->transform().SetLocalPosition(Vec3(board->DotPos(hintResult[size_t(i)])));
    DoLocalMove(hand->transform(), Vec3(board->DotPos(hintResult[size_t(i) + 1])), kStepSeconds);
    co_await WaitSeconds{kStepSeconds};
    co_await NextFrame{};
  }
  ShowHand(false);
  if (loop) {
    co_await WaitSeconds{kLoopPauseSeconds};
    // The new handle is stored so that StopHint can reach the replay as well.
    hintCoroutine = StartRoutine(DoHintFromChain(std::move(dotChain), loop));
  }
}

}  // namespace ub
