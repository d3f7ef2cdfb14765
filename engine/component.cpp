#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace ub {

Transform& Component::transform() const { return owner_->transform(); }

RectTransform& Component::rectTransform() const { return *owner_->rectTransform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!awake_ || destroying_ || !owner_->activeInHierarchy()) return;
  if (enabled) RaiseEnable();
  else RaiseDisable();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && awake_ && !destroying_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroying_ || !owner_->activeInHierarchy()) {
    Log::Error("Component: a routine cannot start on an inactive or destroyed object \"" +
               owner_->name() + "\"");
    return {};
  }
  return engine().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) engine().routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { engine().routines().StopAllOf(this); }

}  // namespace ub
