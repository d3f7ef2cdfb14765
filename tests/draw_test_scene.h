#pragma once
// The game screen's drawing area on a canvas of the headless screen (scale 1), with the
// sound setting on, and fingers that press, slide and lift between dots.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/shape_data.h"
#include "framework/audio_manager.h"
#include "scenes/drawing_area.h"
#include "tests/ui_test_scene.h"

namespace ub::test {

struct DrawScene {
  World w;
  AudioManager& audio = w.Object("AudioManager").AddComponent<AudioManager>();
  Canvas& canvas = MakeCanvas(w);
  DrawingArea area = AddDrawingArea(canvas.gameObject(), {0, 0});
  DrawProcessor& processor = area.processor;
  ComplexLineShape& board = area.board;

  void Play(const ShapeData& shape) {
    processor.SetupData(shape);
    w.Frames(1);  // the processor subscribes before its first frame
  }
  Vec2 DotScreen(int dot) const { return board.dotRoot->transform().TransformPoint(board.DotPos(dot)); }

  void Press(Vec2 screen, int finger = 0) {
    at_[finger] = screen;
    w.device.Press(finger, screen);
    w.Frames(1);
  }
  void PressDot(int dot, int finger = 0) { Press(DotScreen(dot), finger); }
  // Slides in steps of about 12 pixels, a frame each, as a finger moves.
  void SlideTo(Vec2 to, int finger = 0) {
    const Vec2 from = at_[finger];
    const int steps = std::max(1, int(Vec2::Distance(from, to) / 12));
    for (int i = 1; i <= steps; ++i) {
      w.device.Move(finger, Vec2::Lerp(from, to, float(i) / float(steps)));
      w.Frames(1);
    }
    at_[finger] = to;
  }
  void SlideToDot(int dot, int finger = 0) { SlideTo(DotScreen(dot), finger); }
  void Lift(int finger = 0) {
    w.device.Release(finger, at_[finger]);
    w.Frames(1);
  }
  // Press on the first dot, slide through the others, lift.
  void Stroke(const std::vector<int>& dots, int finger = 0) {
    PressDot(dots.front(), finger);
    for (size_t i = 1; i < dots.size(); ++i) SlideToDot(dots[i], finger);
    Lift(finger);
  }
  void Seconds(double s) { w.Frames(int(s * 60 + 0.5)); }

  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> names;
    for (const auto& p : w.device.played()) names.push_back(p.clip);
    return names;
  }
  std::string ConnectClip(int i) { return w.engine.sounds().Connect()[size_t(i)]->name; }

 private:
  std::map<int, Vec2> at_;  // where each finger is
};

}  // namespace ub::test
