/*
 * Subscribes to the pager's pointer events and passes them on through HandToPage, which drops an
 * event unless the pager is scrolling inside the page, strips a copy of it with RebuildEventData
 * and calls the matching handler on the views from CurListScrollChild. Awake has to find the
 * components before Start can subscribe.
 */
#include "framework/page_rect_controller.h"

namespace ub {

void PageRectController::Awake() {
  if (!m_Page) m_Page = GetComponent<PageRect>();
  if (!m_ScrollController) m_ScrollController = GetComponent<ScrollRectController>();
  if (!m_EditorSupport) m_EditorSupport = GetComponent<ScrollRectEditorSupport>();
  if (PageRect* page = m_Page.Get()) page->SetHorizontalPage(isHorizontalPage);
}

void PageRectController::Start() {
  PageRect* page = m_Page.Get();
  if (!page) return;
  page->OnBeginDragListener.Add(*this, this, [this](const PointerEventData& e) {
    if (!m_Page || !m_Page->isScrollInsideCurrentPage()) return;
    if (CurListScrollChild().empty()) {
      // The pager's own begin handling has already run at this point, so once the state changes
      // its next OnDrag moves the pages.
      m_Page->OnDragOnNoneScrollPage();
      return;
    }
    HandToPage(e, [](ScrollRect& s, const PointerEventData& d) { s.OnBeginDrag(d); });
  });
  page->OnDraggingListener.Add(*this, this, [this](const PointerEventData& e) {
    HandToPage(e, [](ScrollRect& s, const PointerEventData& d) { s.OnDrag(d); });
  });
  page->OnEndDragListener.Add(*this, this, [this](const PointerEventData& e) {
    HandToPage(e, [](ScrollRect& s, const PointerEventData& d) { s.OnEndDrag(d); });
  });
  page->OnInitializePotentialDragListener.Add(*this, this, [this](const PointerEventData& e) {
    HandToPage(e, [](ScrollRect& s, const PointerEventData& d) { s.OnInitializePotentialDrag(d); });
  });
  page->OnScrollListener.Add(*this, this, [this](const PointerEventData& e) {
    HandToPage(e, [](ScrollRect& s, const PointerEventData& d) { s.OnScroll(d); });
  });
}

template <class F>
void PageRectController::HandToPage(const PointerEventData& e, F&& call) {
  if (!m_Page || !m_Page->isScrollInsideCurrentPage()) return;
  PointerEventData inner = e;  // a copy: the pager's own event keeps its delta
  RebuildEventData(inner);
  for (ScrollRect* s : CurListScrollChild()) call(*s, inner);
}

// With horizontal pages a delta of (8, 3) becomes (0, 3); only the delta is changed.
void PageRectController::RebuildEventData(PointerEventData& e) const {
  if (isHorizontalPage) e.delta.x = 0;
  else e.delta.y = 0;
}

// Empty without a scroll controller or when no entry has the current cell's id. Only the first
// entry with that id is used, and references that no longer resolve are skipped.
std::vector<ScrollRect*> PageRectController::CurListScrollChild() const {
  std::vector<ScrollRect*> out;
  const ScrollRectController* ctrl = m_ScrollController.Get();
  if (!ctrl) return out;
  const int current = ctrl->CurrentId();
  for (const PageInfo& info : listPage) {
    if (info.pageId != current) continue;
    for (const auto& ref : info.listScrollRect)
      if (ScrollRect* s = ref.Get()) out.push_back(s);
    break;
  }
  return out;
}

void PageRectController::SetupSize(Vec2 viewSize, bool resetContentPos) {
  rectTransform().SetSize(viewSize);
  // The cell size goes first, because SetupAll spaces the children by it.
  if (ScrollRectController* ctrl = m_ScrollController.Get()) ctrl->SetupCellSize(viewSize);
  if (ScrollRectEditorSupport* support = m_EditorSupport.Get()) {
    support->SetupFitchChildSize(viewSize);
    support->SetupAll(resetContentPos);
  }
}

}  // namespace ub
