#include <gtest/gtest.h>

#include <vector>

#include "framework/page_rect_controller.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

// A carousel of five cells 240 wide in a view of one cell, in the middle of the screen.
class CarouselTest : public ::testing::Test {
 protected:
  template <class View = ScrollRectExtend>
  View& Build(int cells = 5, Vec2 viewSize = {240, 320}) {
    Image& view = test::MakeImage(canvas.gameObject(), "Carousel", {0, 0}, viewSize);
    view.gameObject().AddComponent<RectMask2D>();
    GameObject& content = view.gameObject().AddChild("Content");
    for (int i = 0; i < cells; ++i) test::MakeImage(content, "Cell", {}, {100, 100});
    View& s = view.gameObject().AddComponent<View>();
    s.content = content;
    s.horizontal = true;
    scroll = &s;
    controller = &view.gameObject().AddComponent<ScrollRectController>();
    controller->SetupCellSize({240, 320});
    static const char key = 0;
    controller->AddReachCellListener(&key, [this](int id) { reached.push_back(id); });
    GameObject& back = canvas.gameObject().AddChild("Back");
    GameObject& next = canvas.gameObject().AddChild("Next");
    controller->mBackArrow = back;
    controller->mNextArrow = next;
    support = &view.gameObject().AddComponent<ScrollRectEditorSupport>();
    support->SetupAll(true);
    w.Frames(1);
    return s;
  }
  float x() const { return scroll->contentRect()->anchoredPosition().x; }
  void Settle() {
    for (int i = 0; i < 600 && controller->mState != ScrollRectController::FocusState::IDLE; ++i) w.Frames(1);
  }
  // A drag across the carousel by dx over a number of frames, from its centre.
  void Swipe(float dx, int frames) { w.Drag(test::Screen(w), test::Screen(w, {dx, 0}), frames); }

  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  ScrollRectExtend* scroll = nullptr;
  ScrollRectController* controller = nullptr;
  ScrollRectEditorSupport* support = nullptr;
  std::vector<int> reached;
};

TEST_F(CarouselTest, CellsAreLaidOutInARowAndCountedFromTheContentsPlace) {
  Build(5, {400, 320});  // a wider view: 160 left over, split before the first and after the last cell
  RectTransform& content = *scroll->contentRect();
  EXPECT_EQ(content.size(), (Vec2{160 + 5 * 240, 320}));
  EXPECT_EQ(support->GetChild(2)->rectTransform()->anchoredPosition(), (Vec2{80 + 2.5f * 240, 0}));
  EXPECT_EQ(support->GetChild(5), nullptr);
  EXPECT_EQ(controller->MaxId(), 4);

  struct Case {
    float x;
    int id;
  };
  for (Case c : {Case{0, 0}, Case{-120, 0}, Case{-360, 2}, Case{-400, 2}, Case{-5000, 4}, Case{300, 0}}) {
    content.SetAnchoredPosition({c.x, 0});
    EXPECT_EQ(controller->CurrentId(), c.id) << c.x << " (a half cell goes to the even neighbour)";
  }

  // With no cells the content takes the view's size.
  for (auto& child : content.gameObject().children()) w.engine.Destroy(*child);
  w.Frames(1);
  support->SetupAll(true);
  EXPECT_EQ(content.size(), (Vec2{400, 320}));
  EXPECT_EQ(controller->MaxId(), 0);
}

TEST_F(CarouselTest, AFreeDragGlidesToTheNearestCellAndTheArrowsFollow) {
  Build();
  Swipe(-300, 100);  // slow (180 units a second), 1.2 cells
  Settle();
  EXPECT_FLOAT_EQ(x(), -240);
  EXPECT_EQ(reached, (std::vector<int>{1}));
  EXPECT_TRUE(controller->mBackArrow->activeSelf());
  EXPECT_TRUE(controller->mNextArrow->activeSelf());

  controller->ScrollToCell(4);
  Settle();
  EXPECT_FLOAT_EQ(x(), -960);
  EXPECT_FALSE(controller->mNextArrow->activeSelf());
  reached.clear();
  controller->ScrollToCell(4);  // already there: only the arrows
  controller->ScrollNext();     // nothing after the last
  controller->ScrollToCell(9);  // no such cell
  Settle();
  EXPECT_TRUE(reached.empty());
  controller->ScrollBack();
  Settle();
  EXPECT_EQ(reached, (std::vector<int>{3}));
  EXPECT_FLOAT_EQ(x(), -720);
}

// Page mode: where each release of a drag from page 1 ends.
TEST_F(CarouselTest, APageFlickTurnsOnePageAndASlowReleaseGoesBack) {
  struct Case {
    const char* what;
    float dx;
    int frames;
    int page;
  };
  const Case cases[] = {
      {"a slow drag short of half a page goes back", -100, 100, 1},
      {"a flick to the left goes on one page", -60, 3, 2},
      {"a flick to the right goes back one page", 60, 3, 0},
      {"a flick that already crossed into the next page stays on it", -170, 3, 2},
  };
  Build();
  controller->isPage = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller->ScrollToCell(1);
    Settle();
    ASSERT_FLOAT_EQ(x(), -240);
    Swipe(c.dx, c.frames);
    Settle();
    EXPECT_EQ(controller->CurrentId(), c.page);
    EXPECT_FLOAT_EQ(x(), -240.f * c.page);
  }
}

TEST_F(CarouselTest, AVerticalPageViewIgnoresTheSpeedOfAFlickOnTheSamePage) {
  Build();
  scroll->horizontal = false;
  scroll->vertical = true;
  support->SetupAll(true);
  controller->isPage = true;
  controller->ScrollToCell(1);
  Settle();
  ASSERT_FLOAT_EQ(scroll->contentRect()->anchoredPosition().y, 320);
  w.Drag(test::Screen(w), test::Screen(w, {0, 60}), 3);
  EXPECT_EQ(controller->mState, ScrollRectController::FocusState::IDLE) << "no glide is started";
}

TEST_F(CarouselTest, APagerTurnsPagesAlongItsAxisAndHandsOtherDragsToThePagesViews) {
  PageRect& pager = Build<PageRect>();
  controller->isPage = true;
  // Page 0 holds a vertical list; the other pages hold nothing to scroll.
  GameObject& page0 = *support->GetChild(0);
  Image& listView = test::MakeImage(page0, "List", {}, {240, 320});
  GameObject& listContent = listView.gameObject().AddChild("ListContent");
  listContent.rectTransform()->SetAnchors({0, 1}, {1, 1});
  listContent.rectTransform()->SetPivot({0.5f, 1});
  listContent.rectTransform()->SetSizeDelta({0, 2000});
  ScrollRect& inner = listView.gameObject().AddComponent<ScrollRect>();
  inner.content = listContent;
  listView.raycastTarget = false;  // the pager takes the gestures and hands them on
  PageRectController& pages = pager.gameObject().AddComponent<PageRectController>();
  pages.listPage.push_back({0, {inner}});
  w.Frames(1);

  PointerEventData diagonal;
  diagonal.delta = {5, 5};
  pager.OnBeginDrag(diagonal);
  EXPECT_EQ(pager.pageState(), PageRect::PageState::ScrollPages) << "as much across as along: pages";
  pager.OnEndDrag(diagonal);
  EXPECT_EQ(pager.pageState(), PageRect::PageState::Idle);

  // An upward drag scrolls the list of page 0 and leaves the pages where they are.
  w.Drag(test::Screen(w), test::Screen(w, {8, 150}), 10);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_GT(listContent.rectTransform()->anchoredPosition().y, 100);

  // On page 1 there is nothing to scroll: the same drag turns nothing but stays a page drag.
  controller->ScrollToCell(1);
  Settle();
  bool dragged = false;
  static const char key = 0;
  pager.AddDraggingListener(&key, [&](const PointerEventData&) { dragged = true; });
  w.Drag(test::Screen(w), test::Screen(w, {-80, 150}), 10);
  EXPECT_FALSE(dragged) << "no inner view: the gesture moves the pages";
  Settle();
  EXPECT_EQ(controller->CurrentId(), 2);
}

}  // namespace
}  // namespace ub
