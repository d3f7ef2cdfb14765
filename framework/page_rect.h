#pragma once
// A paging scroll view. At the start of each drag it decides whether the gesture turns
// pages (it runs along the pages) or scrolls inside the current page; in the latter case
// it leaves its own content alone and tells its dragging listeners instead.
#include "framework/scroll_rect_extend.h"

namespace ub {

class PageRect : public ScrollRectExtend {
 public:
  enum class PageState { Idle = 0, ScrollInsideCurrentPage = 1, ScrollPages = 2 };

  Listeners<const PointerEventData&> OnInitializePotentialDragListener;
  Listeners<const PointerEventData&> OnScrollListener;

  bool isHorizontalPage() const { return isHorizontalPage_; }
  void SetHorizontalPage(bool horizontalPages) { isHorizontalPage_ = horizontalPages; }
  PageState pageState() const { return m_state; }
  bool isScrollInsideCurrentPage() const { return m_state == PageState::ScrollInsideCurrentPage; }
  // A page with nothing to scroll inside: the gesture turns pages after all.
  void OnDragOnNoneScrollPage() { m_state = PageState::ScrollPages; }

  void InitOrientation() override {}  // a pager may scroll both ways; it locks the axis per drag
  void OnInitializePotentialDrag(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 private:
  // Runs a move of the view and undoes what it did across the pages' axis.
  template <class F>
  void AlongPagesOnly(F&& move);

  bool isHorizontalPage_ = true;
  PageState m_state = PageState::Idle;
};

}  // namespace ub
