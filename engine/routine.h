#pragma once
// Timed routines: C++20 coroutines started on a component and resumed by the frame
// loop. A routine runs at once up to its first wait.
//
//   Routine Blink() { co_await WaitSeconds(0.5); Hide(); co_await NextFrame(); ... }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "time.h"

namespace ub {

struct WaitSeconds { double seconds; };      // game time (scaled)
struct WaitRealSeconds { double seconds; };  // unscaled time
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };  // checked once per frame

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    enum Kind { None, GameTime, RealTime, Frame, Condition, Child } kind = None;
    double until = 0;
    int64_t fromFrame = 0;
    std::function<bool()> condition;
  };

  struct promise_type {
    const Time* time = nullptr;  // set when the routine starts
    Wait wait;
    Handle child;  // a nested routine this one awaits

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitSeconds w) { return Set(Wait::GameTime, time->time + w.seconds); }
    std::suspend_always await_transform(WaitRealSeconds w) { return Set(Wait::RealTime, time->unscaledTime + w.seconds); }
    std::suspend_always await_transform(NextFrame) { return Set(Wait::Frame, 0); }
    std::suspend_always await_transform(WaitUntil w) {
      Set(Wait::Condition, 0);
      wait.condition = std::move(w.condition);
      return {};
    }
    // Awaiting another routine runs it at once and resumes this one when it ends.
    struct ChildAwaiter {
      promise_type& parent;
      bool await_ready() const noexcept { return !parent.child; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);

   private:
    std::suspend_always Set(Wait::Kind kind, double until) {
      wait = Wait{kind, until, time->frameCount, {}};
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Destroy(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { Destroy(); }

  Handle Release() { return std::exchange(handle_, {}); }
  // Frees a routine and every routine it was awaiting; a nested chain is owned top-down.
  static void DestroyChain(Handle h);
  explicit operator bool() const { return bool(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() { DestroyChain(std::exchange(handle_, {})); }
  Handle handle_;
};

// Names one started routine, for stopping it.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace ub
