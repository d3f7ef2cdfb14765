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
  // Runs whole frames until at least `s` seconds of real time have passed.
  void Seconds(double s) { Frames(int(s / kFrame + 0.5)); }

  GameObject& Object(const std::string& name = "object") { return engine.CreateObject(name); }
  GameObject& UIObject(const std::string& name = "ui") { return engine.CreateUIObject(name); }

  HeadlessDevice device;
  MemoryStore store;
  LogCapture log;
  Engine engine;
};

}  // namespace ub::test
