#pragma once
// Tweens: a value changed over a duration with an easing curve. Each tween belongs to a
// target object and dies with it; killing or completing during an update is safe.
//
// Timing rule: a tween does not advance in the frame that created it. Its first step is
// the next frame, with that frame's time.
#include <functional>
#include <memory>
#include <vector>

#include "ease.h"
#include "object.h"
#include "time.h"

namespace ub {

class GameObject;

enum class LoopType { Restart, Yoyo };

class TweenManager;

class TweenRef {
 public:
  TweenRef() = default;
  TweenRef& SetEase(Ease ease);
  TweenRef& SetDelay(float seconds);
  // -1 loops forever. Yoyo plays every second loop backwards.
  TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Advances by real time, so it also plays while the time scale is 0.
  TweenRef& SetUnscaled(bool unscaled = true);
  TweenRef& OnUpdate(std::function<void()> callback);
  TweenRef& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  // Stops it; with complete, jumps to the end first (end value and completion callback).
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

 private:
  friend class TweenManager;
  struct State;
  explicit TweenRef(std::weak_ptr<State> state) : state_(std::move(state)) {}
  std::weak_ptr<State> state_;
};

class TweenManager {
 public:
  explicit TweenManager(const Time& time) : time_(time) {}

  // The general tween. `capture` runs when the tween starts (after its delay), to take
  // the start value; `apply` gets the eased progress, 0 at start and 1 at the end.
  // `target` names what the tween changes, for KillTweens; it need not be an Object.
  TweenRef Add(GameObject& owner, const void* target, float duration,
               std::function<void()> capture, std::function<void(float)> apply,
               bool linearProgress = false);

  // From the value `get` reads when the tween starts to `to`, written through `set`.
  // T needs +, - and * float (floats, vectors, colours).
  template <class T, class Get, class Set>
  TweenRef FromCurrent(GameObject& owner, const void* target, float duration, Get get, Set set, T to) {
    auto from = std::make_shared<T>();
    return Add(owner, target, duration, [from, get] { *from = get(); },
               [from, set, to](float e) { set(*from + (to - *from) * e); });
  }

  // Both return how many tweens they stopped.
  int Kill(const void* target, bool complete = false);
  int KillAllOf(const GameObject& owner, bool complete = false);
  int Complete(const void* target) { return Kill(target, true); }
  bool IsTweening(const void* target) const;
  size_t Count() const;

  void Tick();

 private:
  friend class TweenRef;
  using State = TweenRef::State;
  void Finish(State& s, bool runCallbacks);

  const Time& time_;
  std::vector<std::shared_ptr<State>> tweens_;
};

struct TweenRef::State {
  Ref<GameObject> owner;
  const void* target = nullptr;
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  bool linear = false;  // progress is handed over as is (punch makes its own curve)
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> capture;
  std::function<void(float)> apply;
  std::function<void()> onUpdate, onComplete;
  double elapsed = 0;
  int64_t createdFrame = 0;
  bool started = false;
  bool dead = false;
};

}  // namespace ub
