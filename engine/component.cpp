/*
 * The engine-facing half of a component: it names itself for logs, checks its wiring, and passes
 * routines to the engine with itself as owner. Hooks are raised only for an awake component on an
 * active object, so the enabled flag and the hooks can change at different times.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace ub {

std::string Component::DebugName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter; when it fails,
  // the raw name is used.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Stripped in this order, so "ub::(anonymous namespace)::Foo" loses both prefixes and becomes
  // "Foo".
  for (const std::string_view scope : {"ub::", "(anonymous namespace)::"})
    if (name.starts_with(scope)) name.erase(0, scope.size());
  return owner_ ? name + " on '" + owner_->name() + "'" : name;
}

bool Component::RequireWired(std::initializer_list<std::pair<const char*, bool>> fields) const {
  bool all = true;
  for (const auto& [field, wired] : fields) {
    // The loop goes on after a failure so that one run reports all the missing fields.
    if (wired) continue;
    Log::Error(DebugName() + ": " + field + " is not wired; set it where the scene builds this object");
    all = false;
  }
  return all;
}

Transform& Component::transform() const { return owner_->transform(); }

RectTransform& Component::rectTransform() const { return *owner_->rectTransform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is already stored, so a component that is not awake yet gets its OnEnable later, from
  // Engine::WakeUp.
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
  // Cleared so that a second call with the same handle does nothing.
  handle = {};
}

void Component::StopAllRoutines() { engine().routines().StopAllOf(this); }

}  // namespace ub
