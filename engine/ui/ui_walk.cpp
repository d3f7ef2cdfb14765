/*
 * Gathers the active canvases that sit on scene roots, sorts them and walks each tree depth-first.
 * Group and mask settings travel down by value in GroupState, so what one branch adds never
 * reaches its siblings.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"

namespace ub {
namespace {

void Walk(GameObject& o, GroupState state, const std::function<void(Graphic&, const GroupState&)>& visit) {
  if (!o.activeSelf() || o.isDestroying()) return;
  if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
    if (g->ignoreParentGroups) state = GroupState{.clip = state.clip};  // groups reset, masks stay
    state.Apply(*g);
  }
  if (const RectMask2D* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    Rect r = mask->ScreenRect();
    // Nested masks can only narrow the clip: x from 0 to 100 inside x from 50 to 200 leaves 50 to
    // 100. With no clip yet, the mask's rectangle is taken whole.
    state.clip = state.clip ? IntersectRects(*state.clip, r) : r;
  }
  if (Graphic* graphic = o.GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) visit(*graphic, state);
  // Visits only read (they draw or hit-test), so the children cannot change meanwhile.
  for (const auto& child : o.children()) Walk(*child, state, visit);
}

}  // namespace

void ForEachGraphicInDrawOrder(Engine& engine, const std::function<void(Graphic&, const GroupState&)>& visit) {
  std::vector<Canvas*> canvases;
  for (auto& scene : engine.scenes())
    for (auto& root : scene->roots()) {
      Canvas* canvas = root->GetComponent<Canvas>();
      if (canvas && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
  // The sort must be stable: canvases with equal sortingOrder keep the order in which scenes and
  // roots were gathered.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* canvas : canvases) Walk(canvas->gameObject(), GroupState{}, visit);
}

}  // namespace ub
