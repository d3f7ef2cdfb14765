/*
 * The StartMove overloads and Start all lead to the three-argument StartMove, which puts the
 * target at posFrom and tweens it to posTo. A loop is that method calling itself on completion, so
 * each round jumps back to posFrom instead of travelling back.
 */
#include "framework/move_from_to.h"

#include <algorithm>

namespace ub {
namespace {
// A loop of zero-length moves would restart every frame for ever without moving.
constexpr float kShortestLoopedMove = 1.f / 60;
}  // namespace

void MoveFromTo::Start() {
  // Here the first move waits only if randomDelay is set, and then for a tenth of the delay.
  if (isMoveAtAwake) StartMove(duration, randomDelay, 0.1f);
}

void MoveFromTo::StartMove(float pDuration, bool delayAtFirst, float ratioDelayFirst) {
  GameObject* t = Target();
  if (!t) return;
  if (tween.IsActive()) tween.Kill();
  t->transform().SetLocalPosition(posFrom);
  if (isLoop) pDuration = std::max(pDuration, kShortestLoopedMove);
  tween = DoLocalMove(t->transform(), posTo, std::max(pDuration, 0.f)).SetUnscaled().SetEase(easeType);
  if (delayAtFirst) {
    if (randomDelay) delay *= 0.75f + 0.5f * engine().random().Value();
    tween.SetDelay(std::max(delay * ratioDelayFirst, 0.f));
  }
  Ref<MoveFromTo> self(this);
  // The captured pDuration keeps the caller's length through the rounds. isLoop is read at
  // completion, so clearing it lets the current move finish and starts no other.
  tween.OnComplete([self, pDuration] {
    MoveFromTo* me = self.Get();
    if (me && me->isLoop) me->StartMove(pDuration, true, 1);
  });
}

void MoveFromTo::StartMove(bool loop) {
  isLoop = loop;
  StartMove(duration, false, 1);
}

void MoveFromTo::StopMove() {
  tween.Kill();
  if (GameObject* t = Target()) t->transform().SetLocalPosition(posFrom);
}

}  // namespace ub
