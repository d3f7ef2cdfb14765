#include "framework/pointer_utils.h"

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {
namespace {

bool IsInTree(const GameObject* object, const GameObject& root) {
  for (; object; object = object->parent())
    if (object == &root) return true;
  return false;
}

}  // namespace

bool PointerUtils::IsPointerOverUIObject(Engine& engine) {
  return IsPointerOverUIObject(engine, engine.eventSystem().lastPointerPosition());
}

bool PointerUtils::IsPointerOverUIObject(Engine& engine, Vec2 screenPosition) {
  return engine.eventSystem().IsPointerOverUI(screenPosition);
}

bool PointerUtils::IsPointerOverUIObject(Canvas& canvas, Vec2 screenPosition) {
  // The event system already applies what hit testing needs (canvas groups, inactive
  // objects, raycastTarget); keep only the hits in this canvas.
  for (const RaycastHit& hit : canvas.engine().eventSystem().RaycastAll(screenPosition))
    if (IsInTree(hit.object, canvas.gameObject())) return true;
  return false;
}

}  // namespace ub
