/*
 * Checks how UI rectangles and screen points relate. The first test asks a single image whether a
 * point hits it under its own rotation and its parent's scale. The next asks the event system for
 * the hits at a point, gathered from two canvases in draw order. The last fits a canvas to several
 * screen sizes and converts a point to the screen and back.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

struct HitCase {
  const char* name;
  float rotation;
  Vec3 scale;
  Vec2 offset;  // from the rect's centre, in screen pixels
  bool hit;
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class RotatedScaledHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(RotatedScaledHits, FollowTheRectangleOnScreen) {
  const HitCase& c = GetParam();
  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  GameObject& holder = canvas.gameObject().AddChild("holder");
  holder.rectTransform()->SetLocalScale(c.scale);  // the parent's scale counts too
  // Before turning and scaling, the bar reaches 100 along and 20 across from its centre.
  Image& img = test::MakeImage(holder, "bar", {0, 0}, {200, 40});
  img.transform().SetLocalRotation(c.rotation);
  EXPECT_EQ(img.HitTest(test::Screen(w, c.offset)), c.hit) << c.name;
}

// Turned by 45 degrees, (60, 60) lies about 85 along the bar and 0 across, so it hits, while (60,
// -60) lies about 85 across and misses. With the parent doubled the bar reaches 200, so 190 hits
// and 210 misses.
INSTANTIATE_TEST_SUITE_P(
    Ui, RotatedScaledHits,
    ::testing::Values(HitCase{"centre", 0, {1, 1, 1}, {0, 0}, true},
                      HitCase{"along the long side", 0, {1, 1, 1}, {95, 0}, true},
                      HitCase{"above the short side", 0, {1, 1, 1}, {0, 30}, false},
                      HitCase{"turned upright: long side is vertical", 90, {1, 1, 1}, {0, 95}, true},
                      HitCase{"turned upright: no longer wide", 90, {1, 1, 1}, {95, 0}, false},
                      HitCase{"turned 45: along the diagonal", 45, {1, 1, 1}, {60, 60}, true},
                      HitCase{"turned 45: off the diagonal", 45, {1, 1, 1}, {60, -60}, false},
                      HitCase{"parent doubled: reaches further", 0, {2, 2, 1}, {190, 0}, true},
                      HitCase{"parent doubled: still bounded", 0, {2, 2, 1}, {210, 0}, false},
                      HitCase{"parent halved", 0, {0.5f, 0.5f, 1}, {60, 0}, false},
                      HitCase{"scaled to nothing", 0, {0, 0, 1}, {0, 0}, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      // gtest takes letters, digits and underscores in these names, and they must still differ
      // after the replacement.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(UiRaycast, ReturnsEveryHitInDrawOrderAcrossCanvases) {
  test::World w;
  // Created first but given order 10, so its popup image comes last in the hits, after those of
  // the base canvas.
  Canvas& top = test::MakeCanvas(w, "popup", 10);
  Canvas& base = test::MakeCanvas(w, "base", 0);
  Image& back = test::MakeImage(base.gameObject(), "back", {0, 0}, {300, 300});
  Image& front = test::MakeImage(back.gameObject(), "front", {0, 0}, {100, 100});
  Image& sibling = test::MakeImage(base.gameObject(), "sibling", {0, 0}, {50, 50});
  Image& popup = test::MakeImage(top.gameObject(), "popup", {0, 0}, {20, 20});
  Image& ignored = test::MakeImage(base.gameObject(), "ignored", {0, 0}, {500, 500});
  ignored.raycastTarget = false;
  Image& hidden = test::MakeImage(base.gameObject(), "hidden", {0, 0}, {500, 500});
  hidden.gameObject().SetActive(false);

  auto hits = w.engine.eventSystem().RaycastAll(test::Screen(w));
  std::vector<Graphic*> got;
  for (auto& h : hits) got.push_back(h.graphic);
  EXPECT_EQ(got, (std::vector<Graphic*>{&back, &front, &sibling, &popup}));

  sibling.transform().SetAsFirstSibling();  // now drawn before back
  // 40 off the centre on both axes is inside front, which reaches 50, but outside sibling (25) and
  // popup (10).
  hits = w.engine.eventSystem().RaycastAll(test::Screen(w, {40, 40}));
  got.clear();
  for (auto& h : hits) got.push_back(h.graphic);
  EXPECT_EQ(got, (std::vector<Graphic*>{&back, &front}));
  EXPECT_FALSE(w.engine.eventSystem().IsPointerOverUI(test::Screen(w, {340, 0})));
}

TEST(UiCanvas, ScalerFitsTheReferenceAndCoordinatesConvertBothWays) {
  struct Case {
    Int2 screen;
    float match, scale;
  };
  // The match weighs the width and height ratios to 720 x 1280: at 0 the width decides, at 1 the
  // height, and at 0.5 a 1440 x 1280 screen gives sqrt(2 * 1) = 1.41421.
  for (Case c : {Case{{720, 1280}, 0.5f, 1}, Case{{1440, 2560}, 0.5f, 2}, Case{{360, 1280}, 0, 0.5f},
                 Case{{360, 1280}, 1, 1}, Case{{1440, 1280}, 0.5f, 1.41421f}}) {
    test::World w;
    w.device.SetScreenSize(c.screen);
    Canvas& canvas = test::MakeCanvas(w);
    CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = c.match;
    w.Frames(1);  // the resize reaches the canvas
    canvas.Fit();
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4);
    // The root covers the screen, whatever the scale.
    Vec2 corners[4];
    canvas.rectTransform().GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2);
    // A child anchored at the top right corner stays there.
    GameObject& badge = canvas.gameObject().AddChild("badge");
    badge.rectTransform()->SetAnchors({1, 1}, {1, 1});
    badge.rectTransform()->SetAnchoredPosition({-10, -10});
    Vec2 screen = badge.transform().position().xy();
    // The anchored offset is in canvas units: 10 of them at scale 2 are 20 pixels, which puts the
    // badge at x 1420 on a screen 1440 wide.
    EXPECT_NEAR(screen.x, c.screen.x - 10 * c.scale, 1e-2);
    Vec2 back = canvas.ScreenToCanvas(canvas.CanvasToScreen({12, -34}));
    EXPECT_NEAR(back.x, 12, 1e-3);
    EXPECT_NEAR(back.y, -34, 1e-3);
  }
}

}  // namespace
}  // namespace ub
