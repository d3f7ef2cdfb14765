/*
 * Starts nested routines inside their parent's co_await and frees chains of waiting ones.
 */
#include "engine/routine.h"

#include "engine/log.h"

namespace ub {

void Routine::promise_type::unhandled_exception() {
  Log::Error("Routine: a routine ended with an exception");
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  Handle h = child.Release();
  if (!h) return {*this};
  h.promise().time = time;
  h.resume();
  // A child that finishes without waiting is freed here, and the parent carries on without
  // suspending.
  if (h.done()) {
    h.destroy();
    return {*this};
  }
  this->child = h;
  wait = Wait{Wait::Child, 0, time->frameCount, {}};
  return {*this};
}

void Routine::DestroyChain(Handle h) {
  while (h) {
    // Read first, because destroy() frees the promise holding the link.
    Handle child = h.promise().child;
    h.destroy();
    h = child;
  }
}

}  // namespace ub
