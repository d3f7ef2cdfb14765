/*
 * Drives the drawing board with simulated fingers and checks how strokes, undo, reset, hints and
 * completion change the dot chain and the draw state. Presses and slides go through the scene's
 * device a frame at a time, so the processor meets a stroke as a series of small moves. Results
 * are read back from the processor's chain and state, the pass counts on the board's edges and the
 * clips the device has played. A test that presses on dots has to load its shape first, because
 * the screen positions come from the board.
 */
#include <gtest/gtest.h>

#include "core/draw_shape_audio.h"
#include "core/hint_calculator.h"
#include "tests/shape_builder.h"
#include "tests/draw_test_scene.h"

namespace ub {
namespace {

using test::Shape;

// 0 - 1 - 2 along the bottom, 3 above 1, joined to 1 and 2.
ShapeData Kite() { return Shape({{-200, -100}, {0, -100}, {200, -100}, {0, 150}}, {{0, 1}, {1, 2}, {2, 3}, {3, 1}}); }

// Nine dots in a snake over a 3 x 3 grid: the only solutions run from one end to the other.
ShapeData Snake() {
  return Shape({{-200, 200}, {0, 200}, {200, 200}, {200, 0}, {0, 0}, {-200, 0}, {-200, -200}, {0, -200}, {200, -200}},
               {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}});
}

// Sums pathCount over normal, arrow and repeat edges, so 0 means that no edge is drawn. Comparing
// it with the chain shows whether dropping a dot also took back the edge that led to it.
int Passes(const ComplexLineShape& board) {
  int n = 0;
  for (SegmentType type : {SegmentType::Normal, SegmentType::Arrow, SegmentType::Repeat})
    for (const Ref<Segment>& s : board.ListEdgeOfType(type)) n += s->pathCount;
  return n;
}

// GoogleTest builds a new fixture for each test, so the world, the board and the finger positions
// start afresh and the tests can run in any order.
class DrawProcessorTest : public ::testing::Test, protected test::DrawScene {};

TEST_F(DrawProcessorTest, APressOffTheDotsStartsNothing) {
  Play(Kite());
  Press(DotScreen(1) + Vec2{0, -150});  // inside the area, on no dot
  // The finger now crosses real dots, but a chain can begin only with the press itself, so sliding
  // onto a dot afterwards must not start one.
  SlideToDot(1);
  SlideToDot(2);
  Lift();
  EXPECT_EQ(processor.drawState, DrawState::WaitFirstStep);
  EXPECT_TRUE(processor.dotChain.empty());
  EXPECT_EQ(Passes(board), 0);
}

TEST_F(DrawProcessorTest, APressOnADotStartsTheChainAndALiftWithoutAStepDropsIt) {
  Play(Kite());
  PressDot(3);
  EXPECT_EQ(processor.dotChain, std::vector<int>{3});
  EXPECT_EQ(processor.drawState, DrawState::Drawing);
  EXPECT_EQ(board.curReachedDot.Get(), board.dotEffects[3].Get());
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{ConnectClip(0)});
  // 40 units is too short to reach another dot, so the chain stays {3} while the loose segment
  // stretches from dot 3 to the finger.
  SlideTo(DotScreen(3) + Vec2{40, 0});
  ASSERT_TRUE(processor.drawSegment->gameObject().activeInHierarchy());
  EXPECT_EQ(processor.drawSegment->startPoint, board.DotPos(3));
  EXPECT_EQ(processor.drawSegment->endPoint, (board.DotPos(3) + Vec2{40, 0}));

  // A chain of one dot has no edge yet, so the lift discards it. That is why the next press can
  // start at dot 0 instead of resuming from 3.
  Lift();
  EXPECT_EQ(processor.drawState, DrawState::WaitFirstStep);
  EXPECT_EQ(board.curReachedDot.Get(), nullptr);
  EXPECT_FALSE(processor.drawSegment->gameObject().activeSelf());
  PressDot(0);
  EXPECT_EQ(processor.dotChain, std::vector<int>{0});
}

TEST_F(DrawProcessorTest, APressAnywhereResumesFromTheLastDot) {
  Play(Kite());
  Stroke({0, 1});
  EXPECT_EQ(processor.drawState, DrawState::WaitOnDot);
  Press(DotScreen(0) + Vec2{0, 120});  // off the dots
  EXPECT_EQ(processor.drawState, DrawState::Drawing);
  // The loose segment starts at dot 1, the end of the chain, and not under the finger that pressed
  // near dot 0.
  EXPECT_EQ(processor.drawSegment->startPoint, board.DotPos(1));
  SlideToDot(2);
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1, 2}));
}

TEST_F(DrawProcessorTest, OneFingerOwnsTheStroke) {
  Play(Kite());
  PressDot(0);
  SlideToDot(1);
  // Finger 0 is still down and owns the stroke. Edges 1-2 and 2-3 exist, so if finger 1 were
  // followed the chain would grow past {0, 1}.
  PressDot(2, /*finger=*/1);
  SlideToDot(3, 1);
  Lift(1);
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1}));
  EXPECT_EQ(processor.drawState, DrawState::Drawing);
  Lift();
  EXPECT_EQ(processor.drawState, DrawState::WaitOnDot);
}

TEST_F(DrawProcessorTest, LeavingTheAreaEndsThePhaseLikeALift) {
  Play(Kite());
  PressDot(2);
  SlideToDot(1);
  SlideTo(DotScreen(1) + Vec2{0, -400});  // below the drawing area
  EXPECT_EQ(processor.drawState, DrawState::WaitOnDot);
  // Releasing the pointer id as the finger leaves matters because the real lift comes later; that
  // lift then finds no stroke to end and leaves {2, 1} as it is.
  EXPECT_EQ(processor.curPointerId, DrawProcessor::PointerIdNone);
  Lift();
  EXPECT_EQ(processor.dotChain, (std::vector<int>{2, 1}));
}

TEST_F(DrawProcessorTest, ArrowsOneWayAndRepeatsThereAndBackButNotAThirdTime) {
  Play(Shape({{-200, 0}, {0, 0}, {200, 0}}, {}, /*arrows=*/{{1, 2}}, /*repeats=*/{{0, 1}}));
  Stroke({2, 1});  // against the arrow
  // The press puts 2 in the chain, the arrow 1 -> 2 refuses the step back to 1, and the lift drops
  // the lone dot. The next press can therefore start at 0.
  EXPECT_TRUE(processor.dotChain.size() <= 1);
  PressDot(0);
  SlideToDot(1);
  SlideToDot(0);
  SlideToDot(1);  // the repeat edge is full
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1, 0}));
  Lift();
  Stroke({0, 1, 2});  // resumes at 0: 0 -> 1 is full, so nothing; the chain waits at 0
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1, 0}));
}

TEST_F(DrawProcessorTest, UndoAndReset) {
  Play(Snake());
  Stroke({0, 1});
  // Undo normally removes one dot, but a single dot left over would be a chain without an edge, so
  // {0, 1} goes straight to empty.
  processor.Undo();  // two dots: the edge and its first dot both go
  EXPECT_TRUE(processor.dotChain.empty());
  EXPECT_EQ(processor.drawState, DrawState::WaitFirstStep);
  EXPECT_EQ(Passes(board), 0);

  Stroke({0, 1, 2});
  processor.Undo();
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1}));
  EXPECT_EQ(board.curReachedDot.Get(), board.dotEffects[1].Get());
  // Three dots had two passes; undoing dot 2 takes back edge 1-2 and leaves the one over 0-1.
  EXPECT_EQ(Passes(board), 1);

  PressDot(1);  // drawing: no undo
  // Clearing the log first makes sure the message checked below comes from these refused calls.
  // Both Undo and Reset must leave the chain alone while a finger is drawing.
  w.log.Clear();
  processor.Undo();
  processor.Reset();
  EXPECT_TRUE(w.log.ContainsError("Cannot undo"));
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1}));
  SlideToDot(2);
  SlideToDot(3);
  Lift();

  processor.Reset();
  EXPECT_TRUE(processor.dotChain.empty());
  EXPECT_EQ(processor.drawState, DrawState::WaitFirstStep);
  EXPECT_EQ(Passes(board), 0);
}

TEST_F(DrawProcessorTest, AHintRollsAStrokeBackToTheLongestBeginningThatCanBeFinished) {
  // A triangle with a tail from 2 to 3: the stroke 2 -> 3 strands the triangle.
  Play(Shape({{-200, -150}, {200, -150}, {0, 100}, {0, 250}}, {{0, 1}, {1, 2}, {2, 0}, {2, 3}}));
  Stroke({2, 3});
  // Dots 2 and 3 have an odd number of edges (3 and 1), so a full path has to run between them.
  // From {2, 3} there is no way on, while {2} can still be finished as 2, 1, 0, 2, 3.
  processor.Hint();
  EXPECT_EQ(processor.dotChain, std::vector<int>{2});
  EXPECT_EQ(processor.drawState, DrawState::Hinting);
  EXPECT_EQ(Passes(board), 0);
  EXPECT_EQ(area.hinter.hintResult, (std::vector<int>{2, 1, 0, 2, 3}));
  EXPECT_TRUE(area.hand.gameObject().activeInHierarchy());
  EXPECT_EQ(PlayedClips().back(), w.engine.sounds().Hint()->name);

  // Dot 0 is joined to the chain's end at 2, so the press both resumes the stroke and takes the
  // step 2 -> 0, although the hint pointed to 1 first.
  PressDot(0);  // a press on a dot ends the hint and resumes the stroke at 2
  EXPECT_FALSE(area.hinter.isHinting());
  EXPECT_FALSE(area.hand.gameObject().activeInHierarchy());
  EXPECT_EQ(processor.drawState, DrawState::Drawing);
  EXPECT_EQ(processor.dotChain, (std::vector<int>{2, 0}));
}

TEST_F(DrawProcessorTest, ASecondHintFillsTheShownStepsButNeverTheLastOne) {
  Play(Snake());
  processor.Hint();
  ASSERT_TRUE(area.hinter.isHinting());
  processor.Hint();  // fills 0..5 at a quarter second each
  EXPECT_EQ(processor.drawState, DrawState::HintFilling);
  EXPECT_EQ(processor.logFilLIndex, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // The first edge is filled at once, so the chain already holds two dots before any time passes.
  // The other four follow a quarter second apart: three dots after 0.25 s and all six after 1 s.
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1}));
  processor.Hint();  // ignored while filling
  processor.Undo();
  Seconds(0.25);
  EXPECT_EQ(processor.dotChain.size(), 3u);
  Seconds(0.75);
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Seconds(0.3);
  EXPECT_EQ(processor.drawState, DrawState::Hinting);  // and the next hint shows

  processor.Hint();  // 6 and 7, then it stops short of 8
  Seconds(2);
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_NE(processor.drawState, DrawState::Finished);
}

TEST_F(DrawProcessorTest, TheCompletingStepPlaysTheChordAndTheBurstEndsTheShape) {
  Play(Shape({{-200, -150}, {200, -150}, {0, 150}}, {{0, 1}, {1, 2}, {2, 0}}));
  int finished = 0;
  // Only the address of this variable is used, as the key under which the listener is registered.
  static const char key = 0;
  processor.OnDrawFinishListener.Add(&key, [&] { ++finished; });
  PressDot(0);
  SlideToDot(1);
  SlideToDot(2);
  w.log.Clear();
  SlideToDot(0);
  EXPECT_EQ(processor.drawState, DrawState::Finished);
  EXPECT_TRUE(w.log.ContainsError("Completed Filling"));
  // The fourth dot reached, 0 again, plays the completion clip in place of a fourth connect note.
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{ConnectClip(0), ConnectClip(1), ConnectClip(2),
                                                     w.engine.sounds().Completion()->name}));
  EXPECT_FALSE(processor.drawSegment->gameObject().activeSelf());
  Lift();
  // Once finished, the board must ignore strokes, hints and undo, so the chain stays {0, 1, 2, 0}
  // until the listener is told.
  Stroke({1, 2});
  processor.Hint();
  processor.Undo();
  EXPECT_EQ(processor.dotChain, (std::vector<int>{0, 1, 2, 0}));
  // The state changes on the last step, but the listener fires only after the burst, within the
  // 1.1 s that follow.
  EXPECT_EQ(finished, 0);
  Seconds(1.1);
  EXPECT_EQ(finished, 1);
}

TEST_F(DrawProcessorTest, ConnectNotesClimbAndTheLastRepeats) {
  DrawShapeAudio& sounds = *processor.mAudio;
  auto all = w.engine.sounds().Connect();
  ASSERT_GE(all.size(), 8u);
  // Cutting the list to eight clips makes index 7 the last one, so step 11 has to fall back to
  // clip 7 instead of reading past the end.
  sounds.connectClip.assign(all.begin(), all.begin() + 8);
  for (int step : {0, 7, 11}) sounds.OnConnect(step);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{ConnectClip(0), ConnectClip(7), ConnectClip(7)}));
}

TEST_F(DrawProcessorTest, AShapeWithArrowsAndRepeatsIsFinishedThroughInputAlone) {
  // A square: normal bottom and top, an arrow up the right side, a repeat down the left,
  // and a repeat across the diagonal.
  ShapeData square = Shape({{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}, {{0, 1}, {2, 3}},
                           /*arrows=*/{{1, 2}}, /*repeats=*/{{3, 0}, {0, 2}}, /*rotateZ=*/30);
  Play(square);
  HintCalculator calculator;
  // A separate calculator solves the same shape, so the path is known without asking the processor
  // for a hint.
  calculator.SetupShape(square);
  std::vector<int> path;
  ASSERT_TRUE(calculator.CanGoByChain({}, path));
  // Two strokes: the finger lifts half way and comes back.
  std::vector<int> first(path.begin(), path.begin() + 3), second(path.begin() + 2, path.end());
  // The first stroke ends on path[2] and the second begins there. Pressing that dot resumes the
  // chain without adding it twice, so the two strokes together give exactly the path.
  Stroke(first);
  PressDot(second.front());
  // There is no lift after this loop: reaching the last dot is enough to finish the shape.
  for (size_t i = 1; i < second.size(); ++i) SlideToDot(second[i]);
  EXPECT_EQ(processor.dotChain, path);
  EXPECT_EQ(processor.drawState, DrawState::Finished);
  EXPECT_TRUE(board.IsCompletedFilling());
}

}  // namespace
}  // namespace ub
