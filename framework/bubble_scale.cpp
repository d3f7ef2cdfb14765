/*
 * The pulse is two tweens that start each other: StartScale grows the object, its completion calls
 * ScaleBack, and that one's completion calls StartScale again while state is still OnScale. tween_
 * holds the current leg, which lets StopScale end the cycle from either half.
 */
#include "framework/bubble_scale.h"

#include <algorithm>

namespace ub {
namespace {
// One pulse of no length would start the next in the same frame, without end.
constexpr float kShortestPulseStep = 1.f / 60;
}  // namespace

void BubbleScale::StartScale(bool delayAtFirst) {
  state = ScaleState::OnScale;
  // A restart in mid-pulse must drop the running leg first, or two tweens would drive the same
  // scale.
  tween_.Kill();
  transform().SetLocalScale(baseScale);
  tween_ = DoScale(transform(), pScale * baseScale, std::max(durationIn, kShortestPulseStep))
               .SetEase(Ease::InBack)
               .SetUnscaled(ignoreTimeScale);
  if (delayAtFirst) tween_.SetDelay(std::max(delay, 0.f));
  // The callback holds a Ref, not a bare this, because the component may be gone when the tween
  // completes.
  Ref<BubbleScale> self(this);
  tween_.OnComplete([self] {
    if (BubbleScale* me = self.Get()) me->ScaleBack();
  });
}

void BubbleScale::ScaleBack() {
  tween_ = DoScale(transform(), baseScale, std::max(durationOut, kShortestPulseStep))
               .SetEase(Ease::OutBounce)
               .SetUnscaled(ignoreTimeScale);
  if (MoveFromTo* l = light.Get()) l->StartMove(0.35f, true, 1);
  Ref<BubbleScale> self(this);
  tween_.OnComplete([self] {
    if (BubbleScale* me = self.Get(); me && me->state == ScaleState::OnScale) me->StartScale(true);
  });
}

void BubbleScale::StopScale() {
  state = ScaleState::Idle;
  tween_.Kill();
  transform().SetLocalScale(baseScale);
}

}  // namespace ub
