/*
 * Checks which listener hears a back press or a swipe, when one is ignored, and which direction a
 * drag counts as. The fixture puts the swipe recogniser and the back-press component on one UI
 * object and links them; screens then register a member function that writes their object's name
 * to a shared list. Tests inject presses or drags, let frames run and compare that list. The
 * direction test uses the recogniser alone.
 */
#include <gtest/gtest.h>

#include "framework/back_press_event.h"
#include "framework/swipe_gesture.h"
#include "tests/world.h"

namespace ub {
namespace {

struct Screen : Component {
  // Points to the fixture's list and must be set before OnBack can run; Add does this.
  std::vector<std::string>* calls = nullptr;
  void OnBack() { calls->push_back(gameObject().name()); }
};

class BackPressTest : public ::testing::Test {
 protected:
  BackPressTest() {
    GameObject& object = world.engine.CreateUIObject("BackPressEvent");
    object.AddComponent<Canvas>();
    swipe = &object.AddComponent<SwipeGesture>();
    back = &object.AddComponent<BackPressEvent>();
    back->swipeGesture = *swipe;
    // Runs after the link is set, so the components' first frame already finds the gesture.
    world.Frames(1);
  }
  Screen& Add(const std::string& name) {
    Screen& s = world.engine.CreateObject(name).AddComponent<Screen>();
    s.calls = &calls;
    return s;
  }
  void PressBack() {
    world.device.PressBack();
    // The press is handled within this frame, which also counts towards the waits in the tests.
    world.Frames(1);
  }

  test::World world;
  SwipeGesture* swipe = nullptr;
  BackPressEvent* back = nullptr;
  std::vector<std::string> calls;
};

TEST_F(BackPressTest, OnlyTheNewestLiveSwallowingListenerIsToldAndPressesPauseHalfASecond) {
  Screen& a = Add("A");
  Screen& b = Add("B");
  back->AddSwallowBackPressListener(a, &Screen::OnBack);
  back->AddSwallowBackPressListener(b, &Screen::OnBack);
  PressBack();
  world.Frames(18);  // 0.3 s: ignored
  PressBack();
  EXPECT_EQ(calls, std::vector<std::string>{"B"});
  // At 60 frames a second this adds 0.5 s to the earlier 0.3 s, so the pause begun by the first
  // press is over.
  world.Frames(30);
  back->AddSwallowBackPressListener(a, &Screen::OnBack);  // again: the newest
  PressBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(BackPressTest, AListenerOfADestroyedOrInactiveOwnerIsSkippedAndDropped) {
  Screen& a = Add("A");
  Screen& popup = Add("Popup");
  Screen& hidden = Add("Hidden");
  back->AddSwallowBackPressListener(a, &Screen::OnBack);
  back->AddSwallowBackPressListener(popup, &Screen::OnBack);
  back->AddSwallowBackPressListener(hidden, &Screen::OnBack);
  hidden.gameObject().SetActive(false);
  world.engine.Destroy(popup.gameObject());
  world.Frames(1);
  PressBack();
  EXPECT_EQ(calls, std::vector<std::string>{"A"});
  // The walk goes from the newest down: Hidden at 2 and Popup at 1 are dropped, then A at 0 is
  // told and stays, leaving one.
  EXPECT_EQ(back->onSwallowBackPressListener.Size(), 1u);
  EXPECT_TRUE(world.log.Contains("BackPressEvent: clean swallow at 2"));
  EXPECT_TRUE(world.log.Contains("BackPressEvent: clean swallow at 1"));
}

TEST_F(BackPressTest, AFastSwipeRightIsASwipeBackOncePerPressButNotFromTheDrawingArea) {
  Screen& menu = Add("Menu");
  back->AddSwallowSwipeBackListener(menu, &Screen::OnBack);
  world.Drag({100, 600}, {600, 600}, 8);  // 500 px in 8 frames: far over a screen width a second
  EXPECT_EQ(calls, std::vector<std::string>{"Menu"});

  // 10 px in the same 8 frames is about 75 px a second, against about 3750 for the first drag.
  world.Drag({100, 600}, {110, 600}, 8);  // slow
  EXPECT_EQ(calls.size(), 1u);

  GameObject& area = world.engine.FindRoot("BackPressEvent")->AddChild("DrawingArea");
  area.rectTransform()->SetSizeDelta({720, 1280});
  area.AddComponent<Image>();
  area.AddComponent<SwipeBlocker>();
  // The very drag that counted before; only the blocker under its start is new.
  world.Drag({100, 600}, {600, 600}, 8);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(SwipeDirectionTest, EqualDistancesAreVerticalAndNoMovementIsDownOrLeft) {
  struct Case { Vec2 to; const char* direction; };
  // With 300 px both ways the vertical direction wins; otherwise the longer distance decides, so
  // 10 px of height do not matter beside 400 px of width.
  for (const Case& c : {Case{{300, 300}, "up"}, Case{{300, -300}, "down"}, Case{{-400, 10}, "left"},
                        Case{{400, 10}, "right"}}) {
    test::World world;
    SwipeGesture& swipe = world.engine.CreateObject("Swipe").AddComponent<SwipeGesture>();
    std::string told;
    // Only the addresses are used, as listener keys, so the equal values do no harm.
    static const char kUp = 0, kDown = 0, kLeft = 0, kRight = 0;
    swipe.OnSwipeUpListener.Add(&kUp, [&] { told = "up"; });
    swipe.OnSwipeDownListener.Add(&kDown, [&] { told = "down"; });
    swipe.OnSwipeLeftListener.Add(&kLeft, [&] { told = "left"; });
    swipe.OnSwipeRightListener.Add(&kRight, [&] { told = "right"; });
    world.Frames(1);
    world.Drag({360, 640}, Vec2{360, 640} + c.to, 4);
    EXPECT_EQ(told, c.direction);
  }
}

}  // namespace
}  // namespace ub
