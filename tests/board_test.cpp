// The playing board and the thumbnail board on the UI tree: setup, edge lookups, passes,
// draw order, the dot under a touch and the dot effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arrow_segment.h"
#include "core/double_segment.h"
#include "platform/tween.h"
#include "tests/board_test_scene.h"

namespace ub {
namespace {

// Dots 0..5 on two rows; normal 0-1 and 1-2, arrow 2->5, repeats 1-4 and 3-4.
ShapeData Sample(int rotateZ = 0) {
  // Indexes count within one type: repeat 0 is 1-4 and repeat 1 is 3-4, whatever the normal edges
  // before them.
  return test::Shape({{-100, 50}, {0, 50}, {100, 50}, {-100, -50}, {0, -50}, {100, -50}}, {{0, 1}, {1, 2}},
                     {{2, 5}}, {{1, 4}, {3, 4}}, rotateZ);
}

class Board : public ::testing::Test, public test::BoardScene {
 protected:
  // A missing edge becomes the text "none", so tables can list hits and misses in one column.
  std::string NameOf(const Segment* s) { return s ? s->gameObject().name() : "none"; }
  int SiblingOf(const Ref<Segment>& s) { return s->transform().GetSiblingIndex(); }
};

TEST_F(Board, SetupLaysOutNamedDotsEffectsAndSegments) {
  // Both sizes are set before SetupBoard, since the layout uses them: dot 4 at (0, -50) with ratio
  // 2 lands at (0, -100).
  board.ratioSize = 2;
  board.dotSize = 40;
  SetupBoard(Sample(30));
  ASSERT_EQ(board.listDots.size(), 6u);
  ASSERT_EQ(board.dotEffects.size(), 6u);
  EXPECT_EQ(board.listDots[4]->gameObject().name(), "dot_[4]");
  EXPECT_EQ(board.dotEffects[4]->gameObject().name(), "dot_eff[4]");
  EXPECT_EQ(board.listDots[4]->rectTransform().localPosition().xy(), (Vec2{0, -100}));
  EXPECT_EQ(board.DotPos(4), (Vec2{0, -100}));
  EXPECT_EQ(board.listDots[4]->rectTransform().size(), (Vec2{40, 40}));
  EXPECT_EQ(board.listDots[4]->color, kDot);
  EXPECT_FALSE(board.dotEffects[4]->gameObject().activeSelf());
  // The shape's angle is clockwise while the transform's is counter-clockwise, hence 30 in the
  // data and -30 here.
  EXPECT_EQ(board.transform().localRotation(), -30);
  EXPECT_EQ(board.allDots().size(), 6u);
  EXPECT_EQ(board.allDots()[2], board.listDots[2]->gameObject().rectTransform());

  struct Expect {
    SegmentType type;
    std::vector<std::string> names;
    int capacity;
  };
  for (const Expect& e : {Expect{SegmentType::Normal, {"edge_[0-1]", "edge_[1-2]"}, 1},
                          Expect{SegmentType::Arrow, {"arrow edge_[2-5]"}, 1},
                          Expect{SegmentType::Repeat, {"repeat edge_[1-4]", "repeat edge_[3-4]"}, 2}}) {
    const auto& list = board.ListEdgeOfType(e.type);
    ASSERT_EQ(list.size(), e.names.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i]->gameObject().name(), e.names[i]);
      EXPECT_EQ(list[i]->capacity, e.capacity);
      EXPECT_EQ(list[i]->fillColor, kEdge);
      EXPECT_EQ(list[i]->transform().parent(), &board.segmentRoot->transform());
    }
  }
  // The lists hold plain Segment handles, so the casts check which concrete class the generator
  // supplied.
  EXPECT_NE(dynamic_cast<ArrowSegment*>(board.listArrowEdges[0].Get()), nullptr);
  EXPECT_NE(dynamic_cast<DoubleSegment*>(board.listRepeatEdges[0].Get()), nullptr);
  // The ratio applies to segment ends as well as dots: dot 1 at (0, 50) gives a start of (0, 100).
  EXPECT_EQ(board.listRepeatEdges[0]->startPoint, (Vec2{0, 100}));
  EXPECT_EQ(board.listRepeatEdges[0]->endPoint, (Vec2{0, -100}));
}

TEST_F(Board, DrawableEdgesFollowDirectionAndPasses) {
  SetupBoard(Sample());
  struct Step {
    int from, to;
    const char* found;
  };
  // The order of the rows matters. Step 1-0 uses up the single pass of edge 0-1, so 0-1 then finds
  // nothing. The arrow is refused from 5 to 2 but found from 2 to 5, once. Repeat 1-4 is found
  // twice, in either direction, and its third request fails.
  const Step steps[] = {
      {1, 0, "edge_[0-1]"},        {0, 1, "none"},               {1, 2, "edge_[1-2]"},
      {5, 2, "none"},              {2, 5, "arrow edge_[2-5]"},   {2, 5, "none"},
      {1, 1, "none"},              {0, 5, "none"},               {4, 1, "repeat edge_[1-4]"},
      {1, 4, "repeat edge_[1-4]"}, {4, 1, "none"},
  };
  // Each found edge takes its pass, so a step repeated later finds what is left.
  for (const Step& s : steps) {
    Segment* e = board.FindDrawableEdge(s.from, s.to);
    EXPECT_EQ(NameOf(e), s.found) << s.from << " -> " << s.to;
    if (e) board.FillEdge(*e);
  }
  EXPECT_EQ(board.listRepeatEdges[0]->pathCount, 2);
}

TEST_F(Board, FillBringsToFrontAndEraseByPairSendsToBack) {
  SetupBoard(Sample());
  const Ref<Segment> repeat = board.listRepeatEdges[0], normal = board.listEdges[0];
  board.FillEdge(*repeat);
  // Filling only reorders the children, so this last index stays valid for the rest of the test.
  const int last = board.segmentRoot->transform().childCount() - 1;
  EXPECT_EQ(SiblingOf(repeat), last);
  board.FillEdge(*normal);
  EXPECT_EQ(SiblingOf(normal), last);
  // The normal edge moved to the end, which shifts the earlier front edge down by one place.
  EXPECT_EQ(SiblingOf(repeat), last - 1);

  board.EraseEdge(4, 1);  // either way round
  EXPECT_EQ(repeat->pathCount, 0);
  EXPECT_EQ(SiblingOf(repeat), 0);
  board.EraseEdge(5, 2);  // an arrow pair is only found in its own direction
  // The arrow is filled between two reversed erases, so the second one has a pass to lose; its
  // count staying at 1 proves that the direction was respected.
  board.FillEdge(*board.listArrowEdges[0]);
  board.EraseEdge(5, 2);
  EXPECT_EQ(board.listArrowEdges[0]->pathCount, 1);
  board.EraseEdge(2, 5);
  EXPECT_EQ(board.listArrowEdges[0]->pathCount, 0);
  EXPECT_EQ(SiblingOf(board.listArrowEdges[0]), 0);
  board.EraseEdge(0, 4);  // no such edge
  EXPECT_EQ(normal->pathCount, 1);
}

TEST_F(Board, FillAndEraseByIndexIgnoreOutOfRange) {
  SetupBoard(Sample());
  struct Case {
    SegmentType type;
    int index;
    int filled;  // segments with a pass afterwards
  };
  // The sample has two normal edges and one arrow, so normal 2 and arrow 1 are each one past the
  // end. Rows with a valid index expect exactly one filled segment.
  for (Case c : {Case{SegmentType::Normal, -1, 0}, Case{SegmentType::Normal, 2, 0}, Case{SegmentType::Arrow, 1, 0},
                 Case{SegmentType::Repeat, 1, 1}, Case{SegmentType::Arrow, 0, 1}, Case{SegmentType::Normal, 1, 1}}) {
    board.FillEdge(c.type, c.index);
    int filled = 0;
    for (const auto& e : board.ListEdgeOfType(c.type)) filled += e->pathCount > 0;
    EXPECT_EQ(filled, c.filled) << int(c.type) << "[" << c.index << "]";
    // Erasing the same index empties the list again, so a later row of the same type starts from
    // zero filled segments.
    board.EraseEdge(c.type, c.index);
    EXPECT_FALSE(board.IsCompletedFilling());
  }
  board.FillEdge(7);
  board.FillEdge(-1);
  // An index that was clamped to the list instead of ignored would show up as a pass on edge 0.
  EXPECT_EQ(board.listEdges[0]->pathCount, 0);
}

TEST_F(Board, OnlyRepeatEdgesCompleteAfterTwoPassesEach) {
  // The normal and arrow lists are empty here, and that alone must not count as complete. Two
  // repeat edges with two passes each need four steps, so the board is still unfinished after the
  // third.
  SetupBoard(test::Shape({{0, 0}, {100, 0}, {0, 100}}, {}, {}, {{0, 1}, {1, 2}}));
  const std::vector<std::pair<int, int>> steps = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_FALSE(board.IsCompletedFilling()) << "before pass " << i;
    board.FillEdge(*board.FindDrawableEdge(steps[i].first, steps[i].second));
  }
  EXPECT_TRUE(board.IsCompletedFilling());
}

TEST_F(Board, TouchFindsTheNearestHitDotAndTheLowerIdOnATie) {
  // Dots 0 and 1 overlap around x = 20; dot 2 is a twin of dot 1 on the same place.
  SetupBoard(test::Shape({{0, 0}, {40, 0}, {40, 0}, {300, 0}}, {}));
  struct Case {
    const char* name;
    Vec2 at;  // layer units = screen pixels from the centre
    int dot;
  };
  // Distances decide the overlaps: x = 15 is 15 from dot 0 and 25 from dot 1, while x = 24 is 24
  // and 16. At x = 20 both are 20 away, so dot 0 wins. At x = 50 the twins are both 10 away, so
  // dot 1 wins over dot 2.
  const Case cases[] = {
      {"inside dot 0 only", {-20, 0}, 0}, {"overlap, nearer dot 0", {15, 0}, 0},
      {"overlap, nearer dot 1", {24, 0}, 1}, {"equal distance: lower id", {20, 0}, 0},
      {"twins: lower id", {50, 0}, 1},       {"between dots: none", {200, 0}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(board.GetDotTouched(test::Screen(w, c.at), c.at), c.dot) << c.name;
  board.SetVisible(false);
  EXPECT_EQ(board.GetDotTouched(test::Screen(w), {0, 0}), -1) << "a hidden board takes no touches";
}

TEST_F(Board, TouchFollowsTheTurnedBoard) {
  // With y up, a quarter turn clockwise takes (150, 0) to (0, -150), which is the `shown` point
  // below.
  SetupBoard(test::Shape({{150, 0}, {0, 0}}, {{0, 1}}, {}, {}, 90));  // turned a quarter clockwise
  const Vec2 shown{0, -150};  // where dot 0 appears on screen, from the centre
  const Vec2 at = board.listDots[0]->transform().position().xy();
  EXPECT_NEAR(at.x, test::Screen(w, shown).x, 1e-3f);
  EXPECT_NEAR(at.y, test::Screen(w, shown).y, 1e-3f);
  // The second argument is the touch in the board's own unturned layer, so it stays (150, 0) in
  // both calls. Only the screen point differs, which shows that the hit test follows the dot as
  // displayed.
  EXPECT_EQ(board.GetDotTouched(test::Screen(w, shown), {150, 0}), 0);
  EXPECT_EQ(board.GetDotTouched(test::Screen(w, {150, 0}), {150, 0}), -1) << "nothing where it was before turning";
}

TEST_F(Board, ThumbnailDrawsEveryEdgeAsOnePassAndFillsThemAll) {
  StrokeShape& thumb = AddThumbnailBoard(canvas.gameObject());
  thumb.SetupShape(Sample(), generator, kDot, kEdge);
  // Two normal edges, one arrow and two repeats all go into the single normal list.
  ASSERT_EQ(thumb.listEdges.size(), 5u) << "normal, arrow and repeat edges alike";
  for (const auto& e : thumb.listEdges) {
    EXPECT_EQ(dynamic_cast<ArrowSegment*>(e.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<DoubleSegment*>(e.Get()), nullptr);
    EXPECT_EQ(e->capacity, 1);
  }
  EXPECT_EQ(thumb.listEdges[2]->startPoint, (Vec2{100, 50})) << "the arrow 2->5 comes third";
  thumb.FillAllEdge();
  // existPath() tells whether a pass is still left to draw, so false means the edge is full.
  for (const auto& e : thumb.listEdges) EXPECT_FALSE(e->existPath());

  // Cleared, its parts go back to the pool and the next board gets them.
  Segment* lent = thumb.listEdges[0].Get();
  // Clearing empties the list but only deactivates the segment's object, so the raw pointer `lent`
  // can still be compared afterwards.
  thumb.ClearAllObject();
  EXPECT_TRUE(thumb.listEdges.empty());
  EXPECT_FALSE(lent->gameObject().activeSelf());
  thumb.SetupShape(test::Shape({{0, 0}, {10, 0}}, {{0, 1}}), generator, kDot, kEdge);
  EXPECT_EQ(thumb.listEdges[0].Get(), lent);
  // This segment was filled before it was returned, so a zero count shows that reuse resets its
  // passes.
  EXPECT_EQ(lent->pathCount, 0);
}

class BoardEffects : public Board {
 protected:
  void SetUp() override { SetupBoard(Sample()); }
  Image& Effect(int dot) { return *board.dotEffects[size_t(dot)]; }
  bool Shown(int dot) { return Effect(dot).gameObject().activeSelf(); }
  float ScaleOf(int dot) { return Effect(dot).transform().localScale().x; }
  struct Counter : Object {
    int calls = 0;
    void Finished() { ++calls; }
  };
};

TEST_F(BoardEffects, EntranceBouncesEveryDotDownAfterTheDelay) {
  // The call sets the enlarged scale of 2.5 at once, and the dots hold it during the delay. Ten
  // frames fall within that delay; 86 in all cover both the wait and the bounce.
  board.PlayCreateAnimation(0.25f);
  EXPECT_EQ(board.listDots[3]->transform().localScale().x, 2.5f);
  w.Frames(10);
  EXPECT_EQ(board.listDots[3]->transform().localScale().x, 2.5f) << "still waiting";
  w.Frames(76);
  for (const auto& dot : board.listDots) EXPECT_EQ(dot->transform().localScale().x, 1);
  EXPECT_EQ(board.listEdges[0]->transform().localScale().x, 1) << "segments are not scaled";
}

TEST_F(BoardEffects, CompletionBurstsOnceThenHidesAndTellsTheListenersOnce) {
  Counter counter;
  board.AddCompletedEffectListener(counter, &Counter::Finished);
  board.AddCompletedEffectListener(counter, &Counter::Finished);  // one registration
  // Dot 2 is left part way through a pulse, so the burst has to take over an effect that is
  // already running.
  board.ReachDotEffect(2);
  w.Frames(5);
  board.CompletedEffect();
  // Every effect, including the one that was pulsing, must restart from the same tiny scale at
  // full opacity.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Shown(i));
    EXPECT_EQ(ScaleOf(i), 0.01f);
    EXPECT_EQ(Effect(i).color.a, 1);
  }
  w.Frames(30);
  EXPECT_GT(ScaleOf(4), 4);
  EXPECT_LT(Effect(4).color.a, 0.5f);
  // Exact equality works because both dots run the same burst from the same start; a surviving
  // pulse on dot 2 would pull its scale away.
  EXPECT_EQ(ScaleOf(2), ScaleOf(4)) << "the pulse was stopped";
  EXPECT_EQ(counter.calls, 0);
  w.Frames(31);
  EXPECT_EQ(counter.calls, 1);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(i));
  // The long extra wait would expose a burst that loops or reports its end again.
  w.Frames(120);
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(BoardEffects, PulseRipplesWhileCurrentAndASupersededRippleEndsItsCycle) {
  board.ReachDotEffect(1);
  EXPECT_EQ(board.curReachedDot.Get(), &Effect(1));
  EXPECT_TRUE(Shown(1));
  w.Frames(30);
  EXPECT_GT(ScaleOf(1), 3) << "the first ripple grows towards 5.4";
  // One ripple lasts about 60 frames, so frame 61 is just inside the second one, where the scale
  // is small again.
  w.Frames(31);
  EXPECT_LT(ScaleOf(1), 1.2f) << "a new, smaller ripple has started";
  w.Frames(61);
  EXPECT_TRUE(Shown(1));
  EXPECT_LE(ScaleOf(1), 2.5f);

  w.Frames(20);  // part way through a ripple of dot 1
  board.ReachDotEffect(4);
  EXPECT_TRUE(Shown(1)) << "the old ripple finishes first";
  // Dot 1 has now run 142 frames, and its third ripple ends near frame 180. These 41 frames reach
  // 183, just past that end.
  w.Frames(41);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(4));

  board.StopReachedDotAnimation();
  // The current dot is cleared at once, while the picture gets a full cycle to finish before it
  // must be hidden.
  EXPECT_EQ(board.curReachedDot.Get(), nullptr);
  w.Frames(61);
  EXPECT_FALSE(Shown(4));
  // Another cycle's worth of frames shows that the stopped ripple does not start again.
  w.Frames(61);
  EXPECT_FALSE(Shown(4));
}

}  // namespace
}  // namespace ub
