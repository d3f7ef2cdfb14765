/*
 * Runs tweens frame by frame. The manager owns their states and hands out weak references, so a
 * setter on a tween that is gone does nothing. Tick() advances each live tween, and one that
 * reaches its end finishes through the same Kill() that callers use. Killing only marks a state
 * dead; Tick() removes the dead ones after its loop.
 */
#include "engine/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace ub {

TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}
TweenRef& TweenRef::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = std::max(0.f, seconds);
  return *this;
}
TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    // Any negative count means endless, and 0 plays once.
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
  }
  return *this;
}
TweenRef& TweenRef::SetUnscaled(bool unscaled) {
  if (auto s = state_.lock()) s->unscaled = unscaled;
  return *this;
}
TweenRef& TweenRef::OnUpdate(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onUpdate = std::move(callback);
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}
bool TweenRef::IsActive() const {
  auto s = state_.lock();
  return s && !s->dead;
}
void TweenRef::Kill(bool complete) {
  auto s = state_.lock();
  if (!s || s->dead) return;
  // A tween of a dead or dying object must not write into it: it stops without callbacks,
  // as it would at the next tick.
  GameObject* owner = s->owner.Get();
  if (!owner || owner->isDestroying()) complete = false;
  if (complete) {
    // Completed before its first step, a tween still has to take its start value, since `apply`
    // may compute from it.
    if (!s->started) {
      s->started = true;
      if (s->capture) s->capture();
    }
    // The end of the last loop: a yoyo with an even count ends where it began.
    bool backAtStart = s->loopType == LoopType::Yoyo && s->loops > 0 && s->loops % 2 == 0;
    s->apply(backAtStart ? 0.f : (s->linear ? 1.f : Evaluate(s->ease, 1.f)));
  }
  // Set before the callbacks, so they see the tween as inactive and a Kill() from inside them
  // returns at once.
  s->dead = true;
  if (complete) {
    if (s->onUpdate) s->onUpdate();
    if (s->onComplete) s->onComplete();
  }
}

TweenRef TweenManager::Add(GameObject& owner, const void* target, float duration,
                           std::function<void()> capture, std::function<void(float)> apply,
                           bool linearProgress) {
  auto s = std::make_shared<State>();
  s->owner = owner;
  s->target = target;
  s->duration = std::max(0.f, duration);
  s->capture = std::move(capture);
  s->apply = std::move(apply);
  s->linear = linearProgress;
  s->createdFrame = time_.frameCount;
  tweens_.push_back(s);
  return TweenRef(s);
}

int TweenManager::Kill(const void* target, bool complete) {
  int n = 0;
  // Loops over a copy because completion callbacks may add tweens to the list. Those added this
  // way are not stopped by this call, and ones a callback already killed are skipped and not
  // counted.
  for (auto s : std::vector(tweens_))
    if (!s->dead && s->target == target) {
      TweenRef(s).Kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::KillAllOf(const GameObject& owner, bool complete) {
  int n = 0;
  for (auto s : std::vector(tweens_))
    if (!s->dead && s->owner.Get() == &owner) {
      TweenRef(s).Kill(complete);
      ++n;
    }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& s) { return !s->dead && s->target == target; });
}

size_t TweenManager::Count() const {
  // Dead states can stay in the list until the next Tick(), so the list's size would be too high.
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->dead; }));
}

void TweenManager::Tick() {
  // Tweens added by callbacks during this tick start next frame; a snapshot keeps the
  // loop safe from kills and additions.
  for (auto s : std::vector(tweens_)) {
    if (s->dead) continue;
    GameObject* owner = s->owner.Get();
    if (!owner || owner->isDestroying()) {
      s->dead = true;  // its object is gone: stop without callbacks
      continue;
    }
    if (s->createdFrame >= time_.frameCount) continue;
    // Includes the delay, which is subtracted below; time beyond the delay already counts as
    // played.
    s->elapsed += s->unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
    if (s->elapsed < s->delay) continue;
    if (!s->started) {
      s->started = true;
      if (s->capture) s->capture();
      // The capture callback may have killed this tween.
      if (s->dead) continue;
    }
    double played = s->elapsed - s->delay;
    // The small addend keeps rounding from holding a finished loop back by a frame. With no
    // duration, a finite tween counts as all loops played and ends now; an endless one gets index
    // 1 and stays live.
    double loopIndex = s->duration > 0 ? std::floor(played / s->duration + 1e-9) : double(std::max(1, s->loops));
    if (s->loops >= 0 && loopIndex >= s->loops) {
      // Writes the exact end value, so an overshoot in the last frame never reaches `apply`.
      TweenRef(s).Kill(true);
      continue;
    }
    // With duration 0.5 and 0.7 played, the index is 1 and `local` is 0.4; a yoyo runs that loop
    // backwards and uses 0.6.
    float local = s->duration > 0 ? float(played / s->duration - loopIndex) : 1.f;
    if (s->loopType == LoopType::Yoyo && int64_t(loopIndex) % 2 == 1) local = 1 - local;
    s->apply(s->linear ? local : Evaluate(s->ease, local));
    // `apply` may have killed the tween, and then no update is reported.
    if (!s->dead && s->onUpdate) s->onUpdate();
  }
  std::erase_if(tweens_, [](const auto& s) { return s->dead; });
}

}  // namespace ub
