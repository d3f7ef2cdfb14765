/*
 * Loads the content's children into listChild, sets anchors and pivots, then sizes the content and
 * places child i in cell i. The steps share listChild, so LoadChildPointer must run before the
 * other two, as SetupAll does. Reposition and the controller's MaxId use the same margin
 * arithmetic and have to change together.
 */
#include "framework/scroll_rect_editor_support.h"

#include <cmath>

#include "framework/const_pivot.h"

namespace ub {

ScrollRectExtend* ScrollRectEditorSupport::scrollRect() {
  if (!_scrollRect) _scrollRect = GetComponent<ScrollRectExtend>();
  return _scrollRect.Get();
}

ScrollRectController* ScrollRectEditorSupport::controller() {
  if (!_controller) _controller = GetComponent<ScrollRectController>();
  return _controller.Get();
}

// A view with both axes or neither counts as horizontal, the same choice InitOrientation makes, so
// the answer holds before that has run.
bool ScrollRectEditorSupport::IsHorizontal() {
  ScrollRectExtend* s = scrollRect();
  return s && (s->horizontal || !s->vertical);
}

void ScrollRectEditorSupport::SetupAll(bool resetContentPos) {
  LoadChildPointer();
  SetupAnchorPivot();
  Reposition(resetContentPos);
}

void ScrollRectEditorSupport::LoadChildPointer() {
  listChild.clear();
  ScrollRectExtend* s = scrollRect();
  GameObject* content = s ? s->content.Get() : nullptr;
  if (!content) return;
  for (const auto& child : content->children())
    if (child->rectTransform() && !child->isDestroying()) listChild.emplace_back(child.get());
}

// Sets sizes only. Spacing comes from the controller's cell size, which has to be set to match.
void ScrollRectEditorSupport::SetupFitchChildSize(Vec2 size) {
  LoadChildPointer();
  for (auto& child : listChild)
    if (GameObject* c = child.Get()) c->rectTransform()->SetSize(size);
}

void ScrollRectEditorSupport::SetRectTransformAnchorPivot(RectTransform& rt, Vec2 anchorMin, Vec2 anchorMax,
                                                          Vec2 pivot) {
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot(pivot);
}

void ScrollRectEditorSupport::SetupAnchorPivot() {
  ScrollRectExtend* s = scrollRect();
  RectTransform* content = s ? s->contentRect() : nullptr;
  if (!content) return;
  // A viewport of its own fills the view from the top left; a view that is its own
  // viewport keeps the place the scene gave it.
  if (GameObject* viewport = s->viewport.Get(); viewport && viewport != &gameObject()) {
    SetRectTransformAnchorPivot(rectTransform(), ConstPivot::Center, ConstPivot::Center, ConstPivot::Center);
    SetRectTransformAnchorPivot(*viewport->rectTransform(), {0, 0}, {1, 1}, ConstPivot::TopLeft);
  }
  // With content and viewport joined at the starting edge, an anchored position of 0 shows cell 0,
  // which the controller's ids rely on.
  const Vec2 anchor = IsHorizontal() ? ConstPivot::Left : ConstPivot::Top;
  SetRectTransformAnchorPivot(*content, anchor, anchor, anchor);
  for (auto& child : listChild)
    if (GameObject* c = child.Get()) SetRectTransformAnchorPivot(*c->rectTransform(), anchor, anchor, childPivot);
}

void ScrollRectEditorSupport::Reposition(bool resetContentPos) {
  ScrollRectExtend* s = scrollRect();
  RectTransform* content = s ? s->contentRect() : nullptr;
  RectTransform* view = s ? s->viewRect() : nullptr;
  ScrollRectController* ctrl = controller();
  if (!content || !view) return;
  if (resetContentPos) content->SetAnchoredPosition({0, 0});
  const Vec2 v = view->size();
  const int n = int(listChild.size());
  // With no cells to lay out, the content just fills the view.
  if (n == 0 || !ctrl) {
    content->SetSize(v);
    return;
  }
  const bool h = IsHorizontal();
  const float c = h ? ctrl->mCellSize.x : ctrl->mCellSize.y;
  // A view of 300 with cells of 240 leaves 60: three cells make content of 780, with centres at
  // 150, 390 and 630. A cell larger than the view gives a negative margin: for a view of 200 it is
  // -40, and the first centre is at 100, the middle of the view.
  float r = (h ? v.x : v.y) - c;
  if (r > 0 && c > 0) r = std::fmod(r, c);
  if (h) content->SetSize({r + c * float(n), v.y});
  else content->SetSize({v.x, r + c * float(n)});
  for (int i = 0; i < n; ++i) {
    GameObject* child = listChild[size_t(i)].Get();
    // A missing child leaves its cell empty; the others keep their places.
    if (!child) continue;
    const float along = r / 2 + (float(i) + 0.5f) * c;
    // Columns run downwards from the top anchor, so y is negative.
    child->rectTransform()->SetAnchoredPosition(h ? Vec2{along, 0} : Vec2{0, -along});
  }
}

GameObject* ScrollRectEditorSupport::GetChild(int index) const {
  if (index < 0 || index >= int(listChild.size())) return nullptr;
  return listChild[size_t(index)].Get();
}

// The cell id serves as an index into listChild, so the list must be reloaded after children are
// added, removed or reordered.
GameObject* ScrollRectEditorSupport::GetCurrentSelectedChild() {
  ScrollRectController* ctrl = controller();
  return ctrl ? GetChild(ctrl->CurrentId()) : nullptr;
}

}  // namespace ub
