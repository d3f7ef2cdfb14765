#include <gtest/gtest.h>

#include "platform/tween.h"
#include "tests/shape_builder.h"
#include "tests/draw_test_scene.h"

namespace ub {
namespace {

// Nine dots on a line, joined in order: the only solutions run end to end.
ShapeData Line9() {
  std::vector<Vec2> dots;
  std::vector<Int2> edges;
  for (int i = 0; i < 9; ++i) dots.push_back({-240.f + 60.f * i, (i % 2) ? 60.f : -60.f});
  for (int i = 0; i < 8; ++i) edges.push_back({i, i + 1});
  return test::Shape(dots, edges);
}

class DrawHinterTest : public ::testing::Test, protected test::DrawScene {
 protected:
  // A move takes 0.8 s (48 frames) and the hand waits one frame more before the next.
  static constexpr int kMoveFrames = 48, kStepFrames = 49;
  DrawHinter& hinter = area.hinter;
  Vec2 HandAt() const { return area.hand.transform().localPosition().xy(); }
  // Within a pixel: a wait of game time may end a frame after the move, so later steps
  // drift by a frame or so.
  bool HandNear(int dot) const { return Vec2::Distance(HandAt(), board.DotPos(dot)) < 1.5f; }
  bool HandShown() const { return area.hand.gameObject().activeInHierarchy(); }
};

TEST_F(DrawHinterTest, TheHandShowsAtMostFiveStepsAndTheHintStaysActive) {
  Play(Line9());
  ASSERT_TRUE(hinter.TryHintFromChain({}, false));
  EXPECT_TRUE(w.log.ContainsError("CanGo, path = 0 → 1 → 2 → 3 → 4 → 5 → 6 → 7 → 8"));
  EXPECT_TRUE(hinter.isHinting());
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(HandNear(0));
  w.Frames(kMoveFrames);
  EXPECT_TRUE(HandNear(1));
  w.Frames(4 * kStepFrames);
  EXPECT_TRUE(HandNear(5));  // five moves, then the hand hides
  w.Frames(10);
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(hinter.isHinting());

  EXPECT_EQ(hinter.GetListFill({}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(hinter.GetListFill({0, 1, 2, 3, 4, 5, 6}), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(DrawHinterTest, NearTheEndTheFinalStepIsShownToo) {
  Play(Line9());
  ASSERT_TRUE(hinter.TryHintFromChain({0, 1, 2, 3, 4, 5, 6}, false));
  EXPECT_TRUE(HandNear(6));
  w.Frames(kMoveFrames);
  EXPECT_TRUE(HandNear(7));
  w.Frames(kStepFrames);
  EXPECT_TRUE(HandNear(8));
  w.Frames(3);
  EXPECT_FALSE(HandShown());
}

TEST_F(DrawHinterTest, ALoopingHintStartsAgainAfterAPauseUntilStopped) {
  Play(Line9());
  ASSERT_TRUE(hinter.TryHintFromChain({0, 1, 2, 3, 4, 5, 6}, true));
  w.Frames(kMoveFrames + kStepFrames + 3);
  EXPECT_FALSE(HandShown());  // pausing for a second
  w.Frames(54);
  EXPECT_FALSE(HandShown());
  w.Frames(6);
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(HandNear(6));  // from the same place

  Seconds(0.4);  // half way through a move
  hinter.StopHint();
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(hinter.isHinting());
  Seconds(3);
  EXPECT_FALSE(HandShown());
}

TEST_F(DrawHinterTest, AFailedSearchChangesNothing) {
  Play(Line9());
  ASSERT_TRUE(hinter.TryHintFromChain({}, false));
  Seconds(0.4);
  const Vec2 moving = HandAt();
  EXPECT_FALSE(hinter.TryHintFromChain({4}, false));  // from the middle: no way to finish
  EXPECT_TRUE(w.log.ContainsError("Can not go"));
  EXPECT_TRUE(HandShown());
  Seconds(0.1);
  EXPECT_NE(HandAt(), moving);  // the hand keeps moving
}

}  // namespace
}  // namespace ub
