/*
 * Turns pointer events into page turning or into listener calls. OnBeginDrag judges the direction
 * once and keeps it in m_state, which the later handlers read until OnEndDrag clears it. The state
 * is set before the base call because that call raises the begin listeners, and one of them may
 * switch it back to page turning.
 */
#include "framework/page_rect.h"

#include <cmath>

namespace ub {

template <class F>
void PageRect::AlongPagesOnly(F&& move) {
  RectTransform* content = contentRect();
  const Vec2 before = content ? content->anchoredPosition() : Vec2{};
  move();
  if (!content) return;
  Vec2 after = content->anchoredPosition();
  if (isHorizontalPage_) after.y = before.y;
  else after.x = before.x;
  if (!(after == content->anchoredPosition())) content->SetAnchoredPosition(after);
}

void PageRect::OnInitializePotentialDrag(const PointerEventData& e) {
  if (!isScrollInsideCurrentPage()) ScrollRect::OnInitializePotentialDrag(e);
  OnInitializePotentialDragListener.Raise(e);
}

void PageRect::OnBeginDrag(const PointerEventData& e) {
  const float dx = std::abs(e.delta.x), dy = std::abs(e.delta.y);
  // Ties go to the pages: a delta of (5, 5) turns pages in either orientation.
  const bool alongPages = isHorizontalPage_ ? dx >= dy : dx <= dy;
  m_state = alongPages ? PageState::ScrollPages : PageState::ScrollInsideCurrentPage;
  ScrollRectExtend::OnBeginDrag(e);
}

void PageRect::OnDrag(const PointerEventData& e) {
  if (isScrollInsideCurrentPage()) {
    OnDraggingListener.Raise(e);
    return;
  }
  AlongPagesOnly([&] { ScrollRect::OnDrag(e); });
}

void PageRect::OnScroll(const PointerEventData& e) {
  if (!isScrollInsideCurrentPage()) AlongPagesOnly([&] { ScrollRect::OnScroll(e); });
  OnScrollListener.Raise(e);
}

void PageRect::OnEndDrag(const PointerEventData& e) {
  ScrollRectExtend::OnEndDrag(e);
  // Reset last, so that the end listeners still see which kind of drag is ending.
  m_state = PageState::Idle;
}

}  // namespace ub
