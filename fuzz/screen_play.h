#pragma once
// Plays the shape a game screen shows as a player would: the hint search's solution drawn
// in part, a step taken back, a hint shown and its steps filled, a restart, then the whole
// of it; on a shape with no solution, some strokes and a hint. Every stroke the drawing
// rules accept must be one the hint search calls a stroke.
#include <algorithm>
#include <vector>

#include "core/draw_processor.h"
#include "core/hint_calculator.h"
#include "engine/ui/ui_draw_builder.h"
#include "fuzz/finger.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "game/game_screen_controller.h"

namespace ub::fuzz {

// The hint search may continue the processor's stroke or find it cannot be finished, but
// never refuses it as no stroke at all. The screen is still there: nothing before the last
// stroke may complete the shape and move the game on.
inline void CheckStroke(const Ref<DrawProcessor>& processor) {
  UB_FUZZ_CHECK(processor);
  if (processor->dotChain.empty()) return;
  HintCalculator hint;
  hint.SetupShape(processor->shapeData);
  std::vector<int> rest;
  hint.CanGoByChain(processor->dotChain, rest);
  UB_FUZZ_CHECK(!rest.empty());
  if (processor->drawState == DrawState::Finished) UB_FUZZ_CHECK(processor->shape->IsCompletedFilling());
}

// The screen is gone afterwards when the shape was completed: the game moves on.
inline void PlayScreen(FuzzWorld& w, GameScreenController& controller) {
  const Ref<GameScreenController> screen = &controller;
  const Ref<DrawProcessor> processor = screen->drawProcessor;
  UB_FUZZ_CHECK(processor && processor->shape);
  const ShapeData shape = processor->shapeData;
  const ComplexLineShape& board = *processor->shape;
  (void)BuildDrawList(w.engine);

  HintCalculator hint;
  hint.SetupShape(shape);
  std::vector<int> solution;
  if (!hint.CanGoByChain({}, solution)) {
    UB_FUZZ_CHECK(solution.empty());
    // Whatever the finger draws, the hint rolls it back to where it can go on, or to nothing.
    std::vector<int> dots;
    for (int d = 0; d < shape.nPoint() && d < 8; ++d) dots.push_back(d);
    Draw(w, board, dots);
    CheckStroke(processor);
    screen->OnHintClick();
    w.Frames(2, 0.25);
    CheckStroke(processor);
    screen->OnResetClick();
    CheckStroke(processor);
    return;
  }
  UB_FUZZ_CHECK(int(solution.size()) == shape.PassCount() + 1);
  const size_t part = std::max<size_t>(1, solution.size() / 2);
  Draw(w, board, {solution.begin(), solution.begin() + long(part)});
  CheckStroke(processor);
  screen->OnUndoClick();
  CheckStroke(processor);
  screen->OnHintClick();
  w.Frames(3, 0.25);
  CheckStroke(processor);
  screen->OnHintClick();  // a press while the hand moves fills the steps it showed
  w.Frames(8, 0.25);
  CheckStroke(processor);
  screen->OnResetClick();
  CheckStroke(processor);
  Draw(w, board, solution);
  CheckStroke(processor);
  (void)BuildDrawList(w.engine);
  // The burst ends, the shape is recorded and the next screen loads.
  w.Frames(6, 0.25);
}

}  // namespace ub::fuzz
