/*
 * Checks static helpers that set parts of a transform, set a graphic's alpha, or ask whether a
 * pointer is over the UI. The transform tests are tables: each case builds its own world with
 * known positions, applies one setter through a function pointer, and compares the values that
 * must stay along with the one that changes. The pointer test shares one world among its cases, as
 * they move just the pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/pointer_utils.h"
#include "framework/urect_transform_utils.h"
#include "framework/urender_utils.h"
#include "framework/utranform_utils.h"
#include "framework/utransform_utils.h"
#include "tests/world.h"

namespace ub {
namespace {

// The label tells a failure's vector apart, as one case compares several. The tolerance leaves
// room for float rounding when positions go through the parent's scale.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformCase {
  // Also decides the expected rotation: a name ending in ResetTransorm expects 0, the others
  // expect 30.
  std::string name;
  void (*apply)(Transform& child, Transform& source);
  // Expected values after apply: local position, world position and local scale.
  Vec3 local, world, scale;
};

// The child starts at local (10, 20, 3), scale (1, 2, 4), under a parent at (100, 50, 2)
// scaled by 2: its world position is (120, 90, 5). The source sits at world (7, 8, 40).
template <class U>
std::vector<TransformCase> SharedCases(const std::string& prefix) {
  const Vec3 scale{1, 2, 4};
  // World x and y become local by subtracting the parent's position and dividing by its scale of
  // 2: SetPosX to 0 gives (0 - 100) / 2 = -50, and local x 1 gives world 100 + 2 * 1 = 102. Z is
  // not scaled, so world z 9 is local 9 - 2 = 7. ResetTransorm lands on the parent's own position.
  return {
      {prefix + "SetPosX", [](Transform& t, Transform&) { U::SetPosX(t, 0); }, {-50, 20, 3}, {0, 90, 5}, scale},
      {prefix + "SetPosY", [](Transform& t, Transform&) { U::SetPosY(t, 10); }, {10, -20, 3}, {120, 10, 5}, scale},
      {prefix + "SetPosZ", [](Transform& t, Transform&) { U::SetPosZ(t, 9); }, {10, 20, 7}, {120, 90, 9}, scale},
      {prefix + "SetPosXY", [](Transform& t, Transform&) { U::SetPosXY(t, 140, 110); }, {20, 30, 3}, {140, 110, 5}, scale},
      {prefix + "SetPosXY vec", [](Transform& t, Transform&) { U::SetPosXY(t, Vec2{140, 110}); }, {20, 30, 3}, {140, 110, 5}, scale},
      {prefix + "SetPos2D vec", [](Transform& t, Transform&) { U::SetPos2D(t, Vec2{140, 110}); }, {20, 30, 3}, {140, 110, 5}, scale},
      {prefix + "SetLocalPosX", [](Transform& t, Transform&) { U::SetLocalPosX(t, 1); }, {1, 20, 3}, {102, 90, 5}, scale},
      {prefix + "SetLocalPosY", [](Transform& t, Transform&) { U::SetLocalPosY(t, 1); }, {10, 1, 3}, {120, 52, 5}, scale},
      {prefix + "SetLocalPosZ", [](Transform& t, Transform&) { U::SetLocalPosZ(t, 0); }, {10, 20, 0}, {120, 90, 2}, scale},
      {prefix + "ResetTransorm", [](Transform& t, Transform&) { U::ResetTransorm(t); }, {0, 0, 0}, {100, 50, 2}, {1, 1, 1}},
  };
}

TEST(TransformUtils, SettersChangeOnlyTheirCoordinates) {
  std::vector<TransformCase> cases = SharedCases<UTransformUtils>("UTransformUtils::");
  // Both classes must give the same results for the setters they share; the cases added below call
  // UTransformUtils alone.
  for (TransformCase& c : SharedCases<UTranformUtils>("UTranformUtils::")) cases.push_back(c);
  // Takes x and y from the source and keeps the child's z: local x is (7 - 100) / 2 = -46.5, local
  // y is (8 - 50) / 2 = -21, and world z stays 5 although the source has 40.
  cases.push_back({"SetPos2D from a transform",
                   [](Transform& t, Transform& source) { UTransformUtils::SetPos2D(t, source); },
                   {-46.5f, -21, 3}, {7, 8, 5}, {1, 2, 4}});
  cases.push_back({"SetLocalScaleX", [](Transform& t, Transform&) { UTransformUtils::SetLocalScaleX(t, 3); },
                   {10, 20, 3}, {120, 90, 5}, {3, 2, 4}});
  cases.push_back({"SetLocalScaleY", [](Transform& t, Transform&) { UTransformUtils::SetLocalScaleY(t, 3); },
                   {10, 20, 3}, {120, 90, 5}, {1, 3, 4}});
  cases.push_back({"SetLocalScaleZ", [](Transform& t, Transform&) { UTransformUtils::SetLocalScaleZ(t, 3); },
                   {10, 20, 3}, {120, 90, 5}, {1, 2, 3}});

  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::World w;
    GameObject& parent = w.Object("parent");
    parent.transform().SetLocalPosition({100, 50, 2});
    parent.transform().SetLocalScale(2);
    Transform& child = parent.AddChild("child").transform();
    child.SetLocalPosition({10, 20, 3});
    child.SetLocalScale({1, 2, 4});
    // Turning the child changes neither its position nor its scale, so the 30 degrees show whether
    // a setter left the rotation alone.
    child.SetLocalRotation(30);
    GameObject& source = w.Object("source");
    source.transform().SetPosition({7, 8, 40});

    c.apply(child, source.transform());
    ExpectNear(child.localPosition(), c.local, "local position");
    ExpectNear(child.position(), c.world, "world position");
    ExpectNear(child.localScale(), c.scale, "local scale");
    EXPECT_EQ(child.localRotation(), c.name.ends_with("ResetTransorm") ? 0.f : 30.f);
  }
}

TEST(TransformUtils, AnchoredSettersWorkFromTheAnchorsNotTheParentOrigin) {
  struct Case {
    const char* name;
    void (*apply)(RectTransform&);
    Vec3 anchored;
  };
  // Each child starts at anchored (5, 6, 7), so a coordinate the setter must not touch is
  // recognised by its own value.
  const Case cases[] = {
      {"ResetAnchoredTransorm", [](RectTransform& r) { URectTransformUtils::ResetAnchoredTransorm(r); }, {0, 0, 0}},
      {"SetAnchoredPosX", [](RectTransform& r) { URectTransformUtils::SetAnchoredPosX(r, 1); }, {1, 6, 7}},
      {"SetAnchoredPosY", [](RectTransform& r) { URectTransformUtils::SetAnchoredPosY(r, 1); }, {5, 1, 7}},
      {"SetAnchoredPosZ", [](RectTransform& r) { URectTransformUtils::SetAnchoredPosZ(r, 1); }, {5, 6, 1}},
      {"SetAnchoredPosXY", [](RectTransform& r) { URectTransformUtils::SetAnchoredPosXY(r, 1, 2); }, {1, 2, 7}},
      {"SetAnchoredPosXY vec", [](RectTransform& r) { URectTransformUtils::SetAnchoredPosXY(r, Vec2{1, 2}); }, {1, 2, 7}},
      // The local position of a rectangle is measured from the parent's pivot; the
      // child's anchor is the parent's top right corner, 100 right and 50 up of it.
      {"SetLocalPosX", [](RectTransform& r) { UTransformUtils::SetLocalPosX(r, 0); }, {-100, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::World w;
    GameObject& parent = w.UIObject("parent");
    parent.rectTransform()->SetSizeDelta({200, 100});
    RectTransform& child = *parent.AddChild("child").rectTransform();
    // Anchoring to the corner makes local and anchored positions differ: anchored x 5 is local x
    // 105, so setting local x to 0 gives anchored x -100.
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition3D({5, 6, 7});

    c.apply(child);
    ExpectNear(child.anchoredPosition3D(), c.anchored, "anchored position");
  }
}

TEST(RenderUtils, SetAlphaKeepsTheColour) {
  test::World w;
  GameObject& root = w.UIObject("root");
  Graphic& image = root.AddChild("image").AddComponent<Image>();
  Graphic& text = root.AddChild("text").AddComponent<Text>();
  for (Graphic* g : {&image, &text}) {
    g->color = {0.2f, 0.4f, 0.6f, 1};
    // Called through the Graphic base, so the one helper has to serve pictures and text alike.
    URenderUtils::SetAlpha(*g, 0.25f);
    EXPECT_EQ(g->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
  }
}

TEST(PointerUtils, HitsCountOnlyWhereSomethingTakesThem) {
  test::World w;
  // Two canvases over the 720 x 1280 screen, an image in each; canvas A's image sits one
  // level down, and a second image there does not take hits.
  GameObject& a = w.UIObject("canvas A");
  Canvas& canvasA = a.AddComponent<Canvas>();
  GameObject& panel = a.AddChild("panel");
  // The panel has no size and no graphic of its own, yet the button inside it must still take
  // hits.
  panel.rectTransform()->SetSizeDelta({0, 0});
  panel.AddChild("button").AddComponent<Image>().rectTransform().SetAnchoredPosition({-200, 0});
  Image& label = panel.AddChild("label").AddComponent<Image>();
  label.raycastTarget = false;
  label.rectTransform().SetAnchoredPosition({0, 300});
  GameObject& b = w.UIObject("canvas B");
  Canvas& canvasB = b.AddComponent<Canvas>();
  b.AddChild("button").AddComponent<Image>().rectTransform().SetAnchoredPosition({200, 0});

  struct Case {
    const char* name;
    Vec2 screen;
    bool anywhere, inA, inB;
  };
  // The screen centre is (360, 640), so the button 200 to the left is hit at x 160 and the label
  // 300 up lies at y 940.
  const Case cases[] = {
      {"A's button", {160, 640}, true, true, false},
      {"B's button", {560, 640}, true, false, true},
      {"A's label takes no hits", {360, 940}, false, false, false},
      {"empty screen", {360, 100}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PointerUtils::IsPointerOverUIObject(w.engine, c.screen), c.anywhere);
    EXPECT_EQ(PointerUtils::IsPointerOverUIObject(canvasA, c.screen), c.inA);
    EXPECT_EQ(PointerUtils::IsPointerOverUIObject(canvasB, c.screen), c.inB);
    // The form without a position asks where the pointer was last.
    w.device.Move(0, c.screen);
    // The frame lets the engine take in the move before the query reads the last position.
    w.Frames(1);
    EXPECT_EQ(PointerUtils::IsPointerOverUIObject(w.engine), c.anywhere);
  }
}

}  // namespace
}  // namespace ub
