// The headless picture of small UI trees, through the same path as the game's frames.
#include <gtest/gtest.h>

#include "engine/render/surface_renderer.h"
#include "platform/ui.h"
#include "tests/ui_test_scene.h"

namespace ub {
namespace {

constexpr Int2 kScreen{240, 240};

class Picture : public ::testing::Test {
 protected:
  // The device gets the renderer's 240 x 240 size, so canvas units, screen points and picture
  // pixels coincide and the canvas centre lands at (120, 120).
  Picture() : w(), renderer(kScreen) {
    w.device.SetScreenSize(kScreen);
    w.device.SetRenderer(&renderer);
  }
  // The pixel at a screen point (origin bottom left, y up).
  Color At(Vec2 screen) {
    // Bitmap rows count from the top, so screen y 0 reads row 239. Points must lie in 0..239 on
    // both axes.
    return picture.At(int(screen.x), kScreen.y - 1 - int(screen.y));
  }
  // At reads the copy taken here, so a test builds its whole tree first, then calls this, then
  // looks at pixels.
  void Frame() {
    w.Frames(1);
    picture = renderer.Snapshot();
  }
  test::World w;
  SurfaceRenderer renderer;
  Bitmap picture;
};

bool IsRed(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
bool IsDark(Color c) { return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f; }

TEST_F(Picture, RotatedQuadCoversItsDiagonalOnly) {
  ASSERT_TRUE(renderer.ok());
  Canvas& canvas = test::MakeCanvas(w);
  Image& bar = test::MakeImage(canvas.gameObject(), "bar", {0, 0}, {200, 24});
  bar.color = Color{1, 0, 0, 1};
  // Along the turned bar, (50, 50) is 70.7 px from the centre, within the half length of 100. The
  // points (50, -50) and (90, 0) lie 70.7 and 63.6 px off its axis, far past the half thickness of
  // 12.
  bar.transform().SetLocalRotation(45);
  Frame();
  Vec2 c{120, 120};
  EXPECT_TRUE(IsRed(At(c)));
  EXPECT_TRUE(IsRed(At(c + Vec2{50, 50}))) << "up and right along the turned bar";
  EXPECT_TRUE(IsRed(At(c + Vec2{-50, -50})));
  EXPECT_TRUE(IsDark(At(c + Vec2{50, -50}))) << "the other diagonal stays empty";
  EXPECT_TRUE(IsDark(At(c + Vec2{90, 0})));
}

TEST_F(Picture, HalfRadialFillFromTheTopClockwiseIsTheRightHalf) {
  Canvas& canvas = test::MakeCanvas(w);
  Image& dial = test::MakeImage(canvas.gameObject(), "dial", {0, 0}, {160, 160});
  dial.color = Color{1, 0, 0, 1};
  dial.type = Image::Type::Filled;
  dial.fillMethod = Image::FillMethod::Radial360;
  // The direction keeps its default. Half a turn clockwise from the top sweeps the right side,
  // which is what the four probed quadrants tell apart.
  dial.fillOrigin = 2;  // top
  dial.fillAmount = 0.5f;
  Frame();
  Vec2 c{120, 120};
  EXPECT_TRUE(IsRed(At(c + Vec2{60, 60})));
  EXPECT_TRUE(IsRed(At(c + Vec2{60, -60})));
  EXPECT_TRUE(IsDark(At(c + Vec2{-60, 60})));
  EXPECT_TRUE(IsDark(At(c + Vec2{-60, -60})));
}

TEST_F(Picture, TransparentGroupsDrawNothingAndTextStaysInItsRectangle) {
  Canvas& canvas = test::MakeCanvas(w);
  Image& hidden = test::MakeImage(canvas.gameObject(), "hidden", {0, 60}, {200, 60});
  // This image would cover screen y 150..210, so if its group's alpha were ignored, maxY below
  // would rise past 90.
  hidden.gameObject().AddComponent<CanvasGroup>().alpha = 0;
  GameObject& label = canvas.gameObject().AddChild("label");
  RectTransform& rt = *label.rectTransform();
  rt.SetSizeDelta({200, 60});
  rt.SetAnchoredPosition({0, -60});  // screen x 20..220, y 30..90
  Text& text = label.AddComponent<Text>();
  text.text = "Hi there";
  text.fontSize = 32;
  text.alignment = TextAnchor::MiddleLeft;
  Frame();

  // The bounds start inside out, so the first lit pixel sets all four. If nothing is drawn, maxX
  // stays -1 and the assertion stops the test before the bounds are compared.
  int minX = kScreen.x, maxX = -1, minY = kScreen.y, maxY = -1;
  for (int y = 0; y < kScreen.y; ++y)
    for (int x = 0; x < kScreen.x; ++x)
      if (!IsDark(At({float(x), float(y)}))) {
        minX = std::min(minX, x); maxX = std::max(maxX, x);
        minY = std::min(minY, y); maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0) << "the text drew something";
  EXPECT_GE(minX, 20);
  EXPECT_LE(minX, 30) << "left-aligned text starts at the left edge";
  EXPECT_LE(maxX, 220);
  EXPECT_GE(minY, 30);
  EXPECT_LE(maxY, 90) << "nothing of the transparent group above";
  EXPECT_GT(maxY - minY, 12) << "letters of a 32-unit font are tall";
}

TEST_F(Picture, OutlineDrawsAroundTheGraphicAndBehindIt) {
  Canvas& canvas = test::MakeCanvas(w);
  Image& box = test::MakeImage(canvas.gameObject(), "box", {0, 0}, {100, 100});
  box.color = Color{1, 0, 0, 1};
  Outline& outline = box.gameObject().AddComponent<Outline>();
  outline.effectColor = Color{0, 0, 1, 1};
  // The box reaches 50 px from the centre and its outline 56. The point (53, 53) is therefore
  // outline only, (47, 0) is the box itself and (60, 0) is past both. The offset points right and
  // down, so blue at the upper right shows that the other corners get copies too.
  outline.effectDistance = {6, -6};
  Frame();
  Vec2 c{120, 120};
  EXPECT_TRUE(IsRed(At(c + Vec2{47, 0}))) << "the graphic stays on top";
  Color edge = At(c + Vec2{53, 53});
  EXPECT_GT(edge.b, 0.8f) << "the outline shows past each corner";
  EXPECT_TRUE(IsDark(At(c + Vec2{60, 0})));
}

}  // namespace
}  // namespace ub
