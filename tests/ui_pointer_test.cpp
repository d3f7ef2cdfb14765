/*
 * Checks how presses, moves and releases on the headless device become events on UI elements, and
 * how a button turns them into clicks and tints. Probes on the images append to one log shared by
 * the fixture, so comparing it whole checks the order of events across elements as well as their
 * presence. Input goes to the device first and a frame then runs before the log is read. The
 * button tests build on the same fixture and read a click counter and the image's tint instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

// Writes every pointer event it gets as "name:event:pointer".
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IPointerExitHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler {
  // Borrowed, and followed without a check in Note, so it must be set before the first event
  // arrives. ProbeOn does that.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Note(const char* what, const PointerEventData& e) {
    log->push_back(name + ":" + what + ":" + std::to_string(e.pointerId));
  }
  void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
  void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
  void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
  void OnDrag(const PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
};

class Pointer : public ::testing::Test {
 protected:
  Probe& ProbeOn(Image& img, const std::string& name) {
    Probe& p = img.gameObject().AddComponent<Probe>();
    p.log = &log;
    p.name = name;
    return p;
  }
  test::World w;
  std::vector<std::string> log;
  // Built from w, so it must stay declared after it: members are initialised in order of
  // declaration.
  Canvas& canvas = test::MakeCanvas(w);
};

TEST_F(Pointer, TwoPointersAreRoutedApartAndAPassThroughGroupLetsHitsBelow) {
  Image& left = test::MakeImage(canvas.gameObject(), "left", {-200, 0}, {100, 100});
  Image& right = test::MakeImage(canvas.gameObject(), "right", {200, 0}, {100, 100});
  ProbeOn(left, "L");
  ProbeOn(right, "R");
  // An overlay over the right one that lets pointers through.
  Image& overlay = test::MakeImage(canvas.gameObject(), "overlay", {200, 0}, {300, 300});
  ProbeOn(overlay, "O");
  // The overlay was added last and covers the whole right image, so it would take pointer 2 if it
  // blocked rays. No "O" entry may appear in the log.
  overlay.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;

  w.device.Press(1, test::Screen(w, {-200, 0}));
  w.device.Press(2, test::Screen(w, {200, 0}));
  w.device.Release(1, test::Screen(w, {-200, 0}));
  w.Frames(1);
  w.device.Release(2, test::Screen(w, {200, 0}));
  w.Frames(1);
  // Both pointers are down together, yet each release reports up, click and exit only to the
  // element that its own pointer pressed.
  EXPECT_EQ(log, (std::vector<std::string>{"L:down:1", "R:down:2", "L:up:1", "L:click:1", "L:exit:1", "R:up:2",
                                           "R:click:2", "R:exit:2"}));
}

TEST_F(Pointer, DragStartsPastTheThresholdAndCancelsTheClick) {
  Image& pad = test::MakeImage(canvas.gameObject(), "pad", {0, 0}, {400, 400});
  ProbeOn(pad, "P");
  // Fixed here so that the distances below fall on a known side of it: a move of (6, 6) is about
  // 8.5 px long.
  w.engine.eventSystem().dragThreshold = 10;
  Vec2 at = test::Screen(w);
  w.device.Press(0, at);
  w.device.Move(0, at + Vec2{6, 6});  // 8.5 px: not yet a drag
  w.device.Release(0, at + Vec2{6, 6});
  w.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"P:down:0", "P:up:0", "P:click:0", "P:exit:0"}));

  log.clear();
  // The two moves end 10 and 20 px from the press. The first equals the threshold exactly and
  // already counts, giving both begin and drag; the second gives only a drag. The release then
  // reports up and end without a click, though the pointer never left the pad.
  w.Drag(at, at + Vec2{0, 20}, 2);  // moves of 10 px: the first one starts the drag
  EXPECT_EQ(log, (std::vector<std::string>{"P:down:0", "P:begin:0", "P:drag:0", "P:drag:0", "P:up:0", "P:end:0",
                                           "P:exit:0"}));
}

TEST_F(Pointer, ReleasingOutsideThePressedElementIsNoClick) {
  Image& a = test::MakeImage(canvas.gameObject(), "a", {-100, 0}, {100, 100});
  Image& b = test::MakeImage(canvas.gameObject(), "b", {100, 0}, {100, 100});
  ProbeOn(a, "A");
  ProbeOn(b, "B");
  w.device.Press(0, test::Screen(w, {-100, 0}));
  w.device.Move(0, test::Screen(w, {100, 0}));
  w.device.Release(0, test::Screen(w, {100, 0}));
  w.Frames(1);
  // The pressed element keeps the drag and gets the up even when the pointer is over another one.
  // B gets no down or click, and its exit comes from the release that happens over it.
  EXPECT_EQ(log, (std::vector<std::string>{"A:down:0", "A:exit:0", "A:begin:0", "A:drag:0", "A:up:0", "A:end:0",
                                           "B:exit:0"}));
}

TEST_F(Pointer, MovingOntoAChildDoesNotLeaveTheParent) {
  Image& area = test::MakeImage(canvas.gameObject(), "area", {0, 0}, {400, 200});
  Image& dot = test::MakeImage(area.gameObject(), "dot", {100, 0}, {50, 50});
  ProbeOn(area, "Area");
  ProbeOn(dot, "Dot");
  w.device.Press(0, test::Screen(w, {-100, 0}));
  // The dot covers x 75..125 and y -25..25, so (150, 50) is off it but still inside the area, and
  // (300, 0) is outside both. Drags keep going to the area throughout, because it was the one
  // pressed.
  w.device.Move(0, test::Screen(w, {100, 0}));   // onto the child: no exit
  w.device.Move(0, test::Screen(w, {150, 50}));  // back onto the area: the child is left
  w.device.Move(0, test::Screen(w, {300, 0}));   // off both
  w.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Area:down:0", "Area:begin:0", "Area:drag:0", "Dot:exit:0", "Area:drag:0",
                                           "Area:exit:0", "Area:drag:0"}));
}

class ButtonTest : public Pointer {
 protected:
  void SetUp() override {
    image = &test::MakeImage(canvas.gameObject(), "button", {0, 0}, {200, 100});
    image->color = Color{0.2f, 0.4f, 0.6f, 1};
    button = &image->gameObject().AddComponent<Button>();
    // Without a fade the tint reaches its target in the frame that changes the state, so tests can
    // compare colours exactly.
    button->colors.fadeDuration = 0;
    // The listener is registered under this address, so the key is static to keep the address
    // valid after SetUp returns.
    static const char key = 0;
    button->OnClick.Add(&key, [this] { ++clicks; });
  }
  void Tap() {
    w.device.Press(0, test::Screen(w));
    // Press and release get a frame each; the tint of the pressed state can only be sampled
    // between them.
    w.Frames(1);
    pressedTint = image->tint();
    w.device.Release(0, test::Screen(w));
    w.Frames(1);
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  Color pressedTint;
};

TEST_F(ButtonTest, TintsWhilePressedAndClicksOnlyWhenInteractable) {
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pressedTint, button->colors.pressedColor);
  EXPECT_EQ(image->tint(), button->colors.normalColor);
  EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 1})) << "the tint never overwrites the colour";

  button->SetInteractable(false);
  w.Frames(1);
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
  Tap();
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(true);
  // The group sits on the canvas, an ancestor of the button, whose own interactable setting stays
  // true. Setting the group's flag back is therefore enough to revive the button.
  CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap();
  EXPECT_EQ(clicks, 1) << "a group that is not interactable disables its buttons";
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
  group.interactable = true;
  Tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TintFadesOverItsDuration) {
  // At 60 frames a second the fade takes 6 frames. After 3 the tint is still on its way, and after
  // 13 it must have arrived exactly.
  button->colors.fadeDuration = 0.1f;
  w.device.Press(0, test::Screen(w));
  w.Frames(3);
  Color mid = image->tint();
  w.Frames(10);
  EXPECT_GT(mid.r, button->colors.pressedColor.r);
  EXPECT_LT(mid.r, 1);
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
}

}  // namespace
}  // namespace ub
