/*
 * Plays the game with one finger by feeding the headless device and running engine frames. Press,
 * Lift and each small move of SlideTo put one input on the device and then run a frame, so the
 * game sees it before the next. The finger's last place is kept between calls, so a slide or a
 * lift starts from where the one before ended.
 */
#include "app/pointer_player.h"

#include <algorithm>

#include "core/complex_line_shape.h"
#include "core/draw_processor.h"
#include "core/hint_calculator.h"
#include "engine/engine.h"
#include "engine/headless/headless_device.h"

namespace ub {
namespace {

constexpr int kFinger = 0;
constexpr float kMoveStep = 14;  // pixels per frame, about a quick finger at 60 frames a second

}  // namespace

void PointerPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (beforeFrame_) beforeFrame_();
    device_.Advance(kFrameSeconds);
    engine_.RunFrame();
  }
}

Vec2 PointerPlayer::Centre(const RectTransform& rt) {
  Vec2 corners[4];
  rt.GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

Vec2 PointerPlayer::DotScreen(const ComplexLineShape& board, int dot) {
  const GameObject& layer = board.dotRoot ? *board.dotRoot : board.gameObject();
  return layer.transform().TransformPoint(board.DotPos(dot));
}

void PointerPlayer::Tap(Vec2 at) {
  Press(at);
  Lift();
}

void PointerPlayer::Press(Vec2 at) {
  device_.Press(kFinger, at);
  at_ = at;
  Frames(1);
}

void PointerPlayer::SlideTo(Vec2 to) {
  const Vec2 from = at_;
  // Rounded down, at least one: 100 pixels give 7 moves of about 14.3, and a slide to the same
  // place still runs one frame.
  const int steps = std::max(1, int(Vec2::Distance(from, to) / kMoveStep));
  for (int i = 1; i <= steps; ++i) {
    device_.Move(kFinger, Vec2::Lerp(from, to, float(i) / float(steps)));
    Frames(1);
  }
  at_ = to;
}

void PointerPlayer::Lift() {
  device_.Release(kFinger, at_);
  Frames(1);
}

void PointerPlayer::Draw(const ComplexLineShape& board, const std::vector<int>& dots) {
  if (dots.empty()) return;
  Press(DotScreen(board, dots.front()));
  // Each dot's place is read just before its slide, after the frames of the one before.
  for (size_t i = 1; i < dots.size(); ++i) SlideTo(DotScreen(board, dots[i]));
  Lift();
}

std::vector<int> RestOfSolution(const DrawProcessor& processor) {
  HintCalculator calculator;
  calculator.SetupShape(processor.shapeData);
  std::vector<int> path;
  if (!calculator.CanGoByChain(processor.dotChain, path)) return {};
  // The path begins with the chain itself: with 3 dots drawn and a path of 8, indexes 2 to 7 are
  // returned.
  const size_t from = processor.dotChain.empty() ? 0 : processor.dotChain.size() - 1;
  if (from >= path.size()) return {};
  return {path.begin() + long(from), path.end()};
}

}  // namespace ub
