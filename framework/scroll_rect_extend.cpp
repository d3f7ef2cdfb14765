/*
 * Runs the base handling before raising the listeners, so a listener that stops the view or
 * changes its velocity acts on the finished result.
 */
#include "framework/scroll_rect_extend.h"

namespace ub {

void ScrollRectExtend::InitOrientation() {
  if (horizontal || !vertical) {
    horizontal = true;
    vertical = false;
  } else {
    horizontal = false;
  }
}

void ScrollRectExtend::OnBeginDrag(const PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  OnBeginDragListener.Raise(e);
}

void ScrollRectExtend::OnEndDrag(const PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  OnEndDragListener.Raise(e);
}

}  // namespace ub
