/*
 * Combines the canvas group settings that apply to an object by walking from it up through its
 * parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/game_object.h"

namespace ub {

GroupState GroupStateOf(const GameObject& object) {
  GroupState state;
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    state.Apply(*g);
    // Checked after Apply, so this group still counts and only those above it are left out.
    if (g->ignoreParentGroups) break;
  }
  return state;
}

}  // namespace ub
