#pragma once
// Keeps the running routines and resumes each when its wait is over.
#include <vector>

#include "routine.h"

namespace ub {

class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; an empty handle when it ended there.
  RoutineHandle Start(const Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over; routines started meanwhile wait a frame.
  void Tick();
  size_t Count() const;

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  // Resumes the innermost awaited routine when due, then its parents as they end.
  // Returns true when the whole chain has ended.
  bool Step(uint64_t id, Routine::Handle root);
  bool Due(const Routine::Wait& wait) const;
  void Sweep();

  const Time& time_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int ticking_ = 0;  // entries are only erased outside a tick
};

}  // namespace ub
