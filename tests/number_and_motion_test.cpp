/*
 * Checks digit layout, sprite animation, a swinging rotation and the canvas reference size by the
 * public state they leave behind. The components are added to an object in a fresh test::World,
 * configured through fields and setters, and driven by direct calls or by world.Frames. The canvas
 * setup needs no world: it is asked directly for a result per screen size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/base_sprite_animation.h"
#include "framework/blink_rot.h"
#include "framework/canvas_scaler_setup.h"
#include "framework/number.h"
#include "tests/world.h"

namespace ub {
namespace {

SpriteRef Glyph(int width, int height) {
  auto s = std::make_shared<Sprite>();
  s->bitmap = Bitmap(width, height);
  return s;
}

TEST(NumberTest, DigitsGroupsAndClamping) {
  struct Case { int value; bool dots; std::vector<int> digits; };
  // Digits are glyph indices, and 10 marks a dot: 1234567 becomes 1, dot, 234, dot, 567. Groups
  // count from the right, so 999 gets no dot. A negative value clamps to 0, which still shows one
  // digit.
  for (const Case& c : {Case{1234567, true, {1, 10, 2, 3, 4, 10, 5, 6, 7}}, Case{1234567, false, {1, 2, 3, 4, 5, 6, 7}},
                        Case{999, true, {9, 9, 9}}, Case{1000, true, {1, 10, 0, 0, 0}}, Case{-5, false, {0}}}) {
    test::World world;
    Number& n = world.UIObject().AddComponent<Number>();
    n.SetUseDot(c.dots);
    n.SetNumberValue(7);  // a change from the start value, so the next one is a change too
    n.SetNumberValue(c.value);
    EXPECT_EQ(n.digits, c.digits) << c.value;
    EXPECT_EQ(n.numberValue(), std::max(c.value, 0));
  }
}

TEST(NumberTest, RowsAlignOnTheOriginAndShorterNumbersHideTheSurplus) {
  test::World world;
  Number& n = world.UIObject().AddComponent<Number>();
  std::vector<SpriteRef> glyphs;
  for (int i = 0; i < 10; ++i) glyphs.push_back(Glyph(20 + i, 40));
  n.SetSprites(glyphs);
  n.digitRectTransform.sizeDelta = {30, 40};
  n.SetDigitSpace(10);
  n.aligment = NumberAlignment::RIGHT;
  // Three digits of 30 and two gaps of 10 make a row of 110. Positions are digit centres, so
  // aligned right they are -95, -55 and -15.
  n.SetNumberValue(123);
  ASSERT_EQ(n.digitImages.size(), 3u);
  auto x = [&](int i) { return n.digitImages[size_t(i)]->gameObject().rectTransform()->anchoredPosition().x; };
  EXPECT_FLOAT_EQ(x(2) + 15, 0);  // the row ends at the origin
  EXPECT_FLOAT_EQ(x(0), -110 + 15);
  n.aligment = NumberAlignment::CENTER;
  // The value has not changed, so the new alignment is applied by an explicit layout call; the
  // centres become -40, 0 and 40.
  n.UpdateDigitImagePos();
  EXPECT_FLOAT_EQ(x(0) + x(2), 0);
  n.SetNumberValue(7);
  EXPECT_EQ(n.digitImages.size(), 3u);  // kept, not destroyed
  EXPECT_FALSE(n.digitImages[1]->gameObject().activeSelf());
  // With its own width a digit is as wide as its glyph at the row's height.
  n.SetSeparateWidth(true);
  EXPECT_FLOAT_EQ(n.digitImages[0]->gameObject().rectTransform()->sizeDelta().x, 40.f * 27 / 40);
}

TEST(SpriteAnimationTest, AnAnimationOnceEndsOnItsLastFrameWithBothEventsOnce) {
  test::World world;
  GameObject& object = world.UIObject();
  Image& image = object.AddComponent<Image>();
  auto& animation = object.AddComponent<SpriteAnimationUI>();
  animation.image = image;
  for (int i = 0; i < 4; ++i) animation.listSprite.push_back(Glyph(i + 1, 1));
  int ends = 0, loops = 0;
  static const char kEnd = 0, kLoop = 0;
  animation.OnEndAnimationListener.Add(&kEnd, [&] { ++ends; });
  animation.OnEndLoopListener.Add(&kLoop, [&] { ++loops; });
  world.Frames(1);
  animation.StartAnimation(0, 3, 0.05f, false);
  // Sixty frames last one second, while four sprites at 0.05 s need only 0.2 s, so an event that
  // fired again would be counted.
  world.Frames(60);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(animation.state, BaseSpriteAnimation::AniState::Idle);
  EXPECT_EQ(image.sprite, animation.listSprite[3]);
}

TEST(SpriteAnimationTest, DegenerateSettingsNeitherHangNorCrash) {
  test::World world;
  GameObject& object = world.UIObject();
  auto& animation = object.AddComponent<SpriteAnimationUI>();  // no image, no sprites
  world.Frames(1);
  // The first index lies past the last, so even a looping request must leave the state Idle.
  animation.StartAnimation(3, 1, 0.05f, true);  // an empty range
  world.Frames(5);
  EXPECT_EQ(animation.state, BaseSpriteAnimation::AniState::Idle);
  // With zero-length frames, a loop that steps until time is used up would never end; Frames
  // returning is itself part of the check.
  animation.StartAnimation(0, 5, 0, true);  // frames of no length, sprites missing
  world.Frames(5);
  EXPECT_EQ(animation.state, BaseSpriteAnimation::AniState::Running);
  animation.SetCurrendIdex(9);
}

TEST(BlinkRotTest, ForcedAnglesMeetTheWaveAndStayFiniteOutsideTheRange) {
  test::World world;
  BlinkRot& blink = world.Object().AddComponent<BlinkRot>();
  blink.rangeRot = {-20, 20};
  world.Frames(1);
  blink.ForceSetRotate(-20);
  // The low end of the range corresponds to 0 on the wave at the current time.
  EXPECT_NEAR(blink.phase.P(world.engine.time().time, blink.f_rot), 0, 1e-4);
  for (float rot : {-100.f, 100.f}) {
    blink.ForceSetRotate(rot);
    EXPECT_TRUE(std::isfinite(blink.phase.phi0)) << rot;
  }
  blink.rangeRot = {5, 5};
  // Placing 5 within a range of zero width as a fraction would be 0/0, so the phase must still
  // come out finite.
  blink.ForceSetRotate(5);
  EXPECT_TRUE(std::isfinite(blink.phase.phi0));
}

TEST(CanvasScalerSetupTest, ReferenceResolutionFollowsTheScreensShape) {
  struct Case { Int2 screen; Vec2 reference; };
  const CanvasScalerSetup setup;
  // The 4:3 screen gets 1120x840, between 960x720 and 1280x960. A screen of 0x0 has no aspect
  // ratio and gets 1280x720.
  for (const Case& c : {Case{{1920, 1080}, {1280, 720}}, Case{{2340, 1080}, {1560, 720}},
                        Case{{1440, 1080}, {1120, 840}}, Case{{0, 0}, {1280, 720}}}) {
    const Vec2 r = setup.ReferenceFor(c.screen);
    EXPECT_NEAR(r.x, c.reference.x, 0.01) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(r.y, c.reference.y, 0.01) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
}  // namespace ub
