#pragma once
// A game world on the headless device: frames at 60 per second of game time, pointer
// input at screen positions, captured log lines and played sounds.
#include <memory>

#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"
#include "platform/engine.h"

namespace ub::test {

class World {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit World(uint64_t seed = 1) : engine(device, store, seed) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      device.Advance(kFrame);
      engine.RunFrame();
    }
  }

  // A press and release at one screen point, then a frame.
  void Tap(Vec2 screen, int pointerId = 0) {
    device.Press(pointerId, screen);
    device.Release(pointerId, screen);
    Frames(1);
  }
  // A press, `steps` moves in a straight line a frame apart, and a release at the end.
  void Drag(Vec2 from, Vec2 to, int steps = 8, int pointerId = 0) {
    device.Press(pointerId, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      device.Move(pointerId, Vec2::Lerp(from, to, float(i) / float(steps)));
      Frames(1);
    }
    device.Release(pointerId, to);
    Frames(1);
  }

  GameObject& Object(const std::string& name = "object") { return engine.CreateObject(name); }
  GameObject& UIObject(const std::string& name = "ui") { return engine.CreateUIObject(name); }

  HeadlessDevice device;
  MemoryStore store;
  LogCapture log;
  Engine engine;
};

}  // namespace ub::test
