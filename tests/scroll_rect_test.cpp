#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw_builder.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

// A 400 x 400 viewport in the middle of the screen over a content 400 x 1200 hung from
// its top, with a button in the content's first 100 units.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Image& view = test::MakeImage(canvas.gameObject(), "Viewport", {0, 0}, {400, 400});
    view.color = Color::Clear();  // takes the drags anywhere in the view
    view.gameObject().AddComponent<RectMask2D>();
    GameObject& c = view.gameObject().AddChild("Content");
    RectTransform& rt = *c.rectTransform();
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 1200});
    rt.SetAnchoredPosition({0, 0});
    content = &rt;
    Image& b = test::MakeImage(c, "Button", {0, -50}, {400, 100});
    b.rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    button = &b.gameObject().AddComponent<Button>();
    static const char key = 0;
    button->OnClick.Add(&key, [this] { ++clicks; });
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->content = c;
    static const char changed = 0;
    scroll->onValueChanged.Add(&changed, [this](Vec2 p) { values.push_back(p); });
    w.Frames(1);
    values.clear();
  }
  float y() const { return content->anchoredPosition().y; }
  // A point in the viewport, from its centre.
  Vec2 At(Vec2 offset = {}) const { return test::Screen(w, offset); }
  void Settle() {
    for (int i = 0; i < 600 && (scroll->velocity != Vec2{} || scroll->CalculateOffset({}) != Vec2{}); ++i)
      w.Frames(1);
  }

  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  RectTransform* content = nullptr;
  Button* button = nullptr;
  ScrollRect* scroll = nullptr;
  int clicks = 0;
  std::vector<Vec2> values;
};

TEST_F(ScrollRectTest, APressOnAButtonThatTurnsIntoADragScrollsAndClicksNothing) {
  const Vec2 onButton = At({0, 150});
  w.Drag(onButton, onButton + Vec2{0, 200}, 20);
  EXPECT_EQ(clicks, 0);
  // The first moves before the threshold do not count; the rest move the content with the finger.
  EXPECT_NEAR(y(), 200 - 10, 15);
  ASSERT_FALSE(values.empty());
  EXPECT_LT(values.back().y, 1);

  scroll->SetVerticalNormalizedPosition(1);
  w.Frames(1);
  w.Tap(onButton);
  EXPECT_EQ(clicks, 1) << "a tap is still a tap";
}

TEST_F(ScrollRectTest, AFlingGoesOnSlowingDownAndAPressStopsIt) {
  const Vec2 from = At({0, -150});
  w.Drag(from, from + Vec2{0, 120}, 4);  // 30 px a frame: 1800 px a second
  const float released = y();
  EXPECT_GT(scroll->velocity.y, 500);
  w.Frames(10);
  const float later = y();
  EXPECT_GT(later, released + 100);
  const float fast = scroll->velocity.y;
  w.Frames(10);
  EXPECT_LT(scroll->velocity.y, fast);

  const Vec2 at = At();
  w.device.Press(0, at);
  w.Frames(1);
  EXPECT_EQ(scroll->velocity, Vec2{});
  const float held = y();
  w.Frames(5);
  EXPECT_EQ(y(), held);
  w.device.Release(0, at);
  w.Frames(1);
}

TEST_F(ScrollRectTest, AFlingPastTheEndComesBackToTheEdge) {
  scroll->SetVerticalNormalizedPosition(0.05f);
  w.Drag(At({0, -150}), At({0, 150}), 6);
  Settle();
  EXPECT_FLOAT_EQ(y(), 800) << "the content's bottom rests on the view's bottom";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(values.back().y, 0);
}

// A pull down from the top by each movement type: how far the content follows during
// the pull, and where it rests after.
TEST_F(ScrollRectTest, APullPastTheTopFollowsTheMovementType) {
  struct Case {
    ScrollRect::MovementType type;
    float minDuring, maxDuring, after;
  };
  for (const Case& c : {Case{ScrollRect::Elastic, -150, -20, 0}, Case{ScrollRect::Clamped, 0, 0, 0},
                        Case{ScrollRect::Unrestricted, -200, -180, -190}}) {
    SCOPED_TRACE(int(c.type));
    scroll->movementType = c.type;
    scroll->SetVerticalNormalizedPosition(1);
    scroll->inertia = false;
    const Vec2 from = At({0, 100});
    w.device.Press(0, from);
    w.Frames(1);
    for (int i = 1; i <= 20; ++i) {
      w.device.Move(0, from - Vec2{0, 10.f * i});
      w.Frames(1);
    }
    EXPECT_GE(y(), c.minDuring);
    EXPECT_LE(y(), c.maxDuring);
    w.device.Release(0, from - Vec2{0, 200});
    w.Frames(1);
    Settle();
    EXPECT_NEAR(y(), c.after, 0.01f);
  }
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottomAndTellsListeners) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 800);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(y(), 400);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[1].y, 0.5f);

  // A content shorter than the view rests at its top, whatever is asked.
  content->SetSizeDelta({0, 300});
  content->SetAnchoredPosition({0, 0});
  w.Frames(1);
  scroll->SetVerticalNormalizedPosition(0);
  Settle();
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerAndStopsAtTheEdges) {
  scroll->scrollSensitivity = 50;
  w.device.Wheel(At(), {0, -2});  // towards the user: further down the list
  w.Frames(1);
  EXPECT_FLOAT_EQ(y(), 100);
  w.device.Wheel(At(), {0, 5});
  w.Frames(1);
  EXPECT_FLOAT_EQ(y(), 0) << "the wheel stops at the top";
  w.device.Wheel(At({0, 300}), {0, -2});  // outside the view
  w.Frames(1);
  EXPECT_FLOAT_EQ(y(), 0);

  // A list across the screen takes the same wheel as going along it.
  scroll->horizontal = true;
  scroll->vertical = false;
  content->SetSizeDelta({800, 1200});
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetAnchoredPosition({0, 0});
  w.Frames(1);
  w.device.Wheel(At(), {0, -2});
  w.Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -100) << "the right side comes into view";
}

TEST_F(ScrollRectTest, TheViewClipsWhatItShowsAndWhatThePointerHits) {
  DrawList list = BuildDrawList(w.engine);
  ASSERT_FALSE(list.items.empty());
  const Rect view{w.device.ScreenSize().x / 2.f - 200, w.device.ScreenSize().y / 2.f - 200, 400, 400};
  for (const DrawItem& item : list.items)
    if (item.clip) { EXPECT_EQ(*item.clip, view); }
  EXPECT_TRUE(list.items.back().clip.has_value()) << "the button in the content is clipped";

  // Scrolled so the button sits above the view: the screen there is empty for the pointer.
  scroll->SetVerticalNormalizedPosition(0.9f);  // 80 units down: the button's top half is hidden
  w.Frames(1);
  EXPECT_FALSE(w.engine.eventSystem().IsPointerOverUI(At({0, 210})));
  w.Tap(At({0, 210}));
  EXPECT_EQ(clicks, 0);
  w.Tap(At({0, 190}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ub
