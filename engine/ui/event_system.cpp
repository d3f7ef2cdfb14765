#include "engine/ui/event_system.h"

namespace ub {

void EventSystem::OnPointer(const InputEvent&) { (void)engine_; }

}  // namespace ub
