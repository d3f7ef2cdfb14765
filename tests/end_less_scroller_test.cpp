#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/end_less_scroller.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

struct RowCell : EndLessScrollCell {
  std::vector<int>* setups = nullptr;
  void SetupVisibleIndex(int index) override {
    EndLessScrollCell::SetupVisibleIndex(index);
    setups->push_back(index);
  }
};

// A 400-unit-high view over rows of 100: at rest at the top it shows rows 0 to 3, and
// the quarter-row margin adds row 4.
class EndLessScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Image& view = test::MakeImage(canvas.gameObject(), "Viewport", {0, 0}, {400, 400});
    view.gameObject().AddComponent<RectMask2D>();
    GameObject& content = view.gameObject().AddChild("Content");
    RectTransform& rt = *content.rectTransform();
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    contentRect = &rt;
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroller = &view.gameObject().AddComponent<EndLessScroller>();
    scroller->cellRoot = content;
    scroller->contentRoot = content;
    scroller->scrollRect = *scroll;
    scroller->cellHeight = 100;
    scroller->cellPrefab = [this](GameObject& parent) -> EndLessScrollCell& {
      GameObject& o = parent.AddChild("RowCell");
      o.rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
      o.rectTransform()->SetSizeDelta({400, 100});
      RowCell& cell = o.AddComponent<RowCell>();
      cell.setups = &setups;
      ++made;
      return cell;
    };
    scroller->SetNCell(10000);
  }
  void ScrollTo(float y) {
    contentRect->SetAnchoredPosition({0, y});
    w.Frames(1);
  }
  // The rows shown by active cells; each shown once, each cell where its row is.
  std::vector<int> Shown() const {
    std::vector<int> rows;
    for (auto& ref : scroller->poolCell) {
      EndLessScrollCell& cell = *ref;
      if (!cell.gameObject().activeSelf()) continue;
      rows.push_back(cell.visibleIndex);
      EXPECT_FLOAT_EQ(cell.mRectTransform().anchoredPosition().y, -(cell.visibleIndex + 0.5f) * 100);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), rows.size()) << "a row shown twice";
    return rows;
  }
  static std::vector<int> Rows(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
  }

  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  RectTransform* contentRect = nullptr;
  ScrollRect* scroll = nullptr;
  EndLessScroller* scroller = nullptr;
  std::vector<int> setups;
  int made = 0;
};

TEST_F(EndLessScrollerTest, ATenThousandRowListKeepsOnlyTheBandInViewAlive) {
  w.Frames(1);
  EXPECT_FLOAT_EQ(contentRect->size().y, 1'000'000);
  EXPECT_EQ(Shown(), Rows(0, 4));
  ScrollTo(-60);  // pulled down past the top
  EXPECT_EQ(Shown(), Rows(0, 3));
  // Row r leaves once the view's top is a quarter row below its bottom, and joins once
  // the view's bottom is within a quarter row of its top.
  ScrollTo(1024);
  EXPECT_EQ(Shown(), Rows(10, 14));
  ScrollTo(1025);
  EXPECT_EQ(Shown(), Rows(10, 14));
  ScrollTo(1075);
  EXPECT_EQ(Shown(), Rows(10, 15));
  // A fling through the whole list: the pool never grows past the widest band.
  scroll->SetVerticalNormalizedPosition(1);
  w.Frames(1);
  for (int i = 0; i < 200; ++i) {
    ScrollTo(i * 5003.f);
    ASSERT_LE(Shown().size(), 6u);
  }
  scroll->SetVerticalNormalizedPosition(0);
  w.Frames(1);
  EXPECT_EQ(Shown(), Rows(9995, 9999));
  EXPECT_EQ(made, 6);
}

TEST_F(EndLessScrollerTest, OnlyRowsThatEnterTheBandAreSetUp) {
  w.Frames(1);
  setups.clear();
  ScrollTo(20);  // no row boundary crossed
  ScrollTo(24);
  EXPECT_TRUE(setups.empty());
  ScrollTo(230);  // rows 0 and 1 leave, 5 and 6 come in; 2 to 4 stay untouched
  EXPECT_EQ(setups, (std::vector<int>{5, 6}));
  EXPECT_EQ(made, 5) << "the freed cells are reused";

  // A taller view needs one more row: a free cell would be reused, and with none free,
  // exactly one is made.
  scroll->rectTransform().SetSizeDelta({400, 500});
  w.Frames(1);
  EXPECT_EQ(Shown(), Rows(2, 7));
  EXPECT_EQ(made, 6);
}

TEST_F(EndLessScrollerTest, AResetRebuildsTheTopBandInOrderTellingEachListenerOnce) {
  std::vector<int> told;
  static const char key = 0;
  for (int i = 0; i < 2; ++i)
    scroller->AddUpdateCellListener(&key, [&](EndLessScrollCell& c) { told.push_back(c.visibleIndex); });
  ScrollTo(5000);
  setups.clear();
  told.clear();

  scroller->SetNCell(0);
  scroller->ResetScroll();
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 0);
  w.Frames(1);
  EXPECT_TRUE(Shown().empty()) << "the reset freed every cell and an empty list lays out none";

  // Rows left active when the count drops without a reset stay as they were.
  scroller->SetNCell(3);
  w.Frames(1);
  EXPECT_EQ(Shown(), Rows(0, 2));
  scroller->SetNCell(0);
  w.Frames(1);
  EXPECT_EQ(Shown(), Rows(0, 2));

  scroller->SetNCell(40);
  scroller->ResetScroll();
  setups.clear();
  told.clear();
  w.Frames(1);
  EXPECT_EQ(setups, Rows(0, 4));
  EXPECT_EQ(told, Rows(0, 4)) << "the same listener added twice is told once";
  scroller->RemoveUpdateCellListener(&key);
  ScrollTo(600);
  EXPECT_EQ(told, Rows(0, 4));
}

}  // namespace
}  // namespace ub
