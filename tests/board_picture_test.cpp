// The board as drawn: normal, arrow and repeat edges idle and drawn, dots and a ripple,
// saved as board.png next to the test program for a look by eye.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ub
