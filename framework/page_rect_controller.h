#pragma once
// Pages that hold scroll views of their own: while the pager says a gesture scrolls
// inside the current page, the gesture is handed to that page's scroll views, kept to
// their axis.
#include <vector>

#include "framework/page_rect.h"
#include "framework/scroll_rect_controller.h"
#include "framework/scroll_rect_editor_support.h"

namespace ub {

struct PageInfo {
  int pageId = 0;                          // the page's cell id
  std::vector<Ref<ScrollRect>> listScrollRect;  // the scroll views inside it
};

class PageRectController : public Component {
 public:
  Ref<PageRect> m_Page;
  Ref<ScrollRectController> m_ScrollController;
  Ref<ScrollRectEditorSupport> m_EditorSupport;
  bool isHorizontalPage = true;
  std::vector<PageInfo> listPage;

  // Pages of the view's size, laid out again.
  void SetupSize(Vec2 viewSize, bool resetContentPos);
  std::vector<ScrollRect*> CurListScrollChild() const;
  // The gesture as the inner views take it: without its part along the pages.
  void RebuildEventData(PointerEventData& e) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  template <class F>
  void HandToPage(const PointerEventData& e, F&& call);
};

}  // namespace ub
