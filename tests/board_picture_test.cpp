// The board as drawn: normal, arrow and repeat edges idle and drawn, dots and a ripple,
// saved as board.png next to the test program for a look by eye; and the smoothness of
// one dot and one vertical edge, read from the pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/surface_renderer.h"
#include "tests/board_test_scene.h"

namespace ub {
namespace {

constexpr Int2 kScreen{640, 640};

std::filesystem::path BesideTheProgram(const char* file) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::current_path() : exe.parent_path()) / file;
}

TEST(BoardPicture, EdgesReadByShapeAndColour) {
  test::BoardScene s;
  SurfaceRenderer renderer(kScreen);
  ASSERT_TRUE(renderer.ok());
  s.w.device.SetScreenSize(kScreen);
  s.w.device.SetRenderer(&renderer);
  Image& background = test::MakeImage(s.canvas.gameObject(), "background", {0, 0}, {2000, 2000});
  background.color = Color::Bytes(22, 28, 52);
  background.raycastTarget = false;
  background.transform().SetAsFirstSibling();

  // A house: walls and floor normal, the roof's slopes arrows, the middle post and two
  // more lines repeats at no, one and both passes.
  const ShapeData house = test::Shape(
      {{-200, -180}, {0, -180}, {200, -180}, {-200, 40}, {0, 40}, {200, 40}, {0, 230}},
      {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {2, 5}}, {{3, 6}, {6, 5}, {1, 5}}, {{1, 4}, {4, 5}, {0, 4}});
  s.board.SetupShape(house, s.generator, Color::Bytes(255, 201, 60), Color::Bytes(255, 138, 61));
  for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {3, 4}, {3, 6}, {1, 4}, {0, 4}, {4, 0}})
    s.board.FillEdge(*s.board.FindDrawableEdge(from, to));
  s.board.ReachDotEffect(4);
  s.w.Frames(20);

  ASSERT_TRUE(renderer.SavePng(BesideTheProgram("board.png")));
  const Bitmap picture = renderer.Snapshot();
  auto at = [&](Vec2 layer) {  // layer units are pixels from the centre, y up
    return picture.At(int(kScreen.x / 2 + layer.x), int(kScreen.y / 2 - layer.y));
  };
  const Color drawn = at({-100, -180}), idle = at({-200, -70});
  EXPECT_GT(drawn.r, 0.9f) << "a drawn edge shows the edge colour, opaque";
  EXPECT_LT(drawn.b, 0.4f);
  EXPECT_LT(idle.r, 0.6f) << "an idle edge is a dim grey";
  EXPECT_NEAR(idle.r, idle.b, 0.2f);
  EXPECT_EQ(at({0, -70}), background.color) << "a double line is clear in the middle";
  EXPECT_NE(at({-100, -70}), background.color) << "a full repeat is one thick line";
}

// One drawn vertical edge between two dots, on whole pixels and centred on a pixel
// boundary: the edge's two triangles meet without a step, so every row across the edge
// is the same; and each dot, with its light ring, is its own mirror image left to right,
// with nothing cut at its right side.
TEST(BoardPicture, DotAndVerticalEdgeAreSmoothAndWhole) {
  constexpr Int2 kSmall{240, 400};
  test::BoardScene s;
  SurfaceRenderer renderer(kSmall);
  ASSERT_TRUE(renderer.ok());
  s.w.device.SetScreenSize(kSmall);
  s.w.device.SetRenderer(&renderer);
  s.SetupBoard(test::Shape({{0, -120}, {0, 120}}, {{0, 1}}));
  s.board.FillEdge(*s.board.FindDrawableEdge(0, 1));
  s.w.Frames(20);
  const Bitmap picture = renderer.Snapshot();
  auto differ = [](Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3.f / 255;
  };

  // Rows across the edge's middle, well away from the dots (rows 0..399, y down).
  const int middle = kSmall.x / 2;
  std::vector<Color> first;
  for (int x = middle - 30; x < middle + 30; ++x) first.push_back(picture.At(x, 200));
  int ink = 0;
  for (const Color& c : first) ink += differ(c, first.front());
  ASSERT_GE(ink, 15) << "the edge is drawn";
  int stepRow = -1;
  for (int row = 110; row <= 290 && stepRow < 0; ++row)
    for (int x = middle - 30; x < middle + 30; ++x)
      if (differ(picture.At(x, row), first[size_t(x - middle + 30)])) stepRow = row;
  EXPECT_EQ(stepRow, -1) << "a row across the edge that differs from its middle row";

  // The dots' rows, mirrored about the boundary between columns middle - 1 and middle.
  for (int centreRow : {200 - 120, 200 + 120}) {
    int unlike = 0, ringColumns = 0;
    for (int row = centreRow - 30; row <= centreRow + 30; ++row)
      for (int d = 0; d < 40; ++d) {
        const Color left = picture.At(middle - 1 - d, row), right = picture.At(middle + d, row);
        unlike += differ(left, right);
        ringColumns += row == centreRow && left.r > 0.9f && left.g > 0.8f;
      }
    EXPECT_EQ(unlike, 0) << "pixels unlike their mirror image around the dot in row " << centreRow;
    EXPECT_GT(ringColumns, 0) << "the light ring shows on the dot's middle row";
  }
}

// A drawn edge turned a third of the way to vertical: anti-aliased, each row crosses the
// same amount of it. An edge whose sides were cut hard by its rectangle would cover a
// whole number of pixels a row, jumping by a pixel from row to row along its stair steps.
TEST(BoardPicture, TurnedEdgeCoversEveryRowAlike) {
  constexpr Int2 kSmall{400, 300};
  test::BoardScene s;
  SurfaceRenderer renderer(kSmall);
  ASSERT_TRUE(renderer.ok());
  s.w.device.SetScreenSize(kSmall);
  s.w.device.SetRenderer(&renderer);
  s.SetupBoard(test::Shape({{-150, -87}, {150, 87}}, {{0, 1}}));
  s.board.FillEdge(*s.board.FindDrawableEdge(0, 1));
  s.w.Frames(20);
  const Bitmap picture = renderer.Snapshot();
  const Color background = picture.At(0, 0);
  const float full = test::BoardScene::kEdge.b - background.b;
  float least = 1e9f, most = 0;
  for (int row = 110; row <= 190; ++row) {  // the edge's middle, away from the dots
    float covered = 0;
    for (int x = 0; x < kSmall.x; ++x) covered += (picture.At(x, row).b - background.b) / full;
    least = std::min(least, covered);
    most = std::max(most, covered);
  }
  EXPECT_GT(least, 20.f) << "the edge crosses these rows";
  EXPECT_LT(most - least, 0.3f) << "pixels of edge per row, from " << least << " to " << most;
}

}  // namespace
}  // namespace ub
