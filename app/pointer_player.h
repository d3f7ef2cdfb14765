#pragma once
// A finger on the headless device: frames at 60 a second of game time, taps, slides in
// small moves and strokes along a shape's dots. Autoplay and scenarios play through it.
#include <functional>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace ub {

class ComplexLineShape;
class DrawProcessor;
class Engine;
class HeadlessDevice;
class RectTransform;

class PointerPlayer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // `beforeFrame` runs before each frame (a scenario lets the backend answer there).
  PointerPlayer(Engine& engine, HeadlessDevice& device, std::function<void()> beforeFrame = {})
      : engine_(engine), device_(device), beforeFrame_(std::move(beforeFrame)) {}

  void Frames(int n);

  // Positions are screen pixels.
  void Tap(Vec2 at);
  void Press(Vec2 at);
  void SlideTo(Vec2 to);
  void Lift();
  // Draws `dots` from the stroke's current end: a press on the first dot (a press anywhere
  // resumes at the chain's last dot), slides from dot to dot, lifts.
  void Draw(const ComplexLineShape& board, const std::vector<int>& dots);

  static Vec2 Centre(const RectTransform& rt);
  static Vec2 DotScreen(const ComplexLineShape& board, int dot);

 private:
  Engine& engine_;
  HeadlessDevice& device_;
  std::function<void()> beforeFrame_;
  Vec2 at_;
};

// The rest of a solution from the processor's current stroke, starting with the chain's
// last dot (the first dot when nothing is drawn); empty when the stroke leads nowhere.
std::vector<int> RestOfSolution(const DrawProcessor& processor);

}  // namespace ub
