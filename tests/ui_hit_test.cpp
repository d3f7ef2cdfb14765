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

class RotatedScaledHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(RotatedScaledHits, FollowTheRectangleOnScreen) {
  const HitCase& c = GetParam();
  test::World w;
  Canvas& canvas = test::MakeCanvas(w);
  GameObject& holder = canvas.gameObject().AddChild("holder");
  holder.rectTransform()->SetLocalScale(c.scale);  // the parent's scale counts too
  Image& img = test::MakeImage(holder, "bar", {0, 0}, {200, 40});
  img.transform().SetLocalRotation(c.rotation);
  EXPECT_EQ(img.HitTest(test::Screen(w, c.offset)), c.hit) << c.name;
}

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
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(UiRaycast, ReturnsEveryHitInDrawOrderAcrossCanvases) {
  test::World w;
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
  hits = w.engine.eventSystem().RaycastAll(test::Screen(w, {40, 40}));
  got.clear();
  for (auto& h : hits) got.push_back(h.graphic);
  EXPECT_EQ(got, (std::vector<Graphic*>{&back, &front}));
  EXPECT_FALSE(w.engine.eventSystem().IsPointerOverUI(test::Screen(w, {340, 0})));
}

}  // namespace
}  // namespace ub
