#include "engine/routine_scheduler.h"

#include <algorithm>

namespace ub {
RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) Routine::DestroyChain(e.handle);
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  h.promise().time = &time_;
  uint64_t id = nextId_++;
  entries_.push_back({id, owner, h});
  // The first part runs now; it may start or stop routines, so find the entry again.
  ++ticking_;
  h.resume();
  --ticking_;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (h.done()) {
    it->stopped = true;
    if (!ticking_) Sweep();
    return {};
  }
  return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& e : entries_)
    if (e.id == handle.id) e.stopped = true;
  if (!ticking_) Sweep();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.stopped = true;
  if (!ticking_) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

size_t RoutineScheduler::Count() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::Due(const Routine::Wait& wait) const {
  // Nothing resumes in the frame it began waiting, whatever its wait.
  if (time_.frameCount <= wait.fromFrame) return false;
  constexpr double kEpsilon = 1e-9;  // frame sums of 1/60 s must meet exact targets
  switch (wait.kind) {
    case Routine::Wait::GameTime: return time_.time + kEpsilon >= wait.until;
    case Routine::Wait::RealTime: return time_.unscaledTime + kEpsilon >= wait.until;
    case Routine::Wait::Condition: return !wait.condition || wait.condition();
    case Routine::Wait::None:
    case Routine::Wait::Frame: return true;
    case Routine::Wait::Child: return false;
  }
  return false;
}

bool RoutineScheduler::Step(uint64_t id, Routine::Handle root) {
  // Walk down to the routine that is actually waiting.
  std::vector<Routine::Handle> chain{root};
  while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
  if (!Due(chain.back().promise().wait)) return false;
  chain.back().resume();
  // Each routine that ended hands control back to the one awaiting it.
  while (chain.back().done()) {
    Routine::Handle finished = chain.back();
    chain.pop_back();
    if (chain.empty()) return true;
    finished.destroy();
    chain.back().promise().child = {};
    // The routine may have been stopped while its child ran its last part.
    if (!IsRunning({id})) return false;
    chain.back().resume();
  }
  return false;
}

void RoutineScheduler::Tick() {
  ++ticking_;
  size_t count = entries_.size();  // routines started during the tick wait a frame
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    Routine::Handle h = entries_[i].handle;
    uint64_t id = entries_[i].id;
    bool ended = Step(id, h);
    // The vector may have grown while the routine ran; find the entry by index again.
    if (ended && entries_[i].id == id) entries_[i].stopped = true;
  }
  --ticking_;
  if (!ticking_) Sweep();
}

void RoutineScheduler::Sweep() {
  std::vector<Routine::Handle> dead;
  std::erase_if(entries_, [&](const Entry& e) {
    if (e.stopped) dead.push_back(e.handle);
    return e.stopped;
  });
  // Destroying a frame runs destructors that might stop other routines: do it last.
  for (Routine::Handle h : dead) Routine::DestroyChain(h);
}

}  // namespace ub
