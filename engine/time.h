#pragma once
// The frame clock as the game reads it. Advanced once per frame by the engine from the
// device's real clock; nothing in the game reads the wall clock itself.
#include <cstdint>

namespace ub {

struct Time {
  double time = 0;           // game time since start, scaled by timeScale
  double unscaledTime = 0;   // real time since start
  float deltaTime = 0;       // game time of this frame
  float unscaledDeltaTime = 0;
  int64_t frameCount = 0;    // frames begun since start
  float timeScale = 1;
  int targetFrameRate = 60;
  // A long stall (a breakpoint, a slow load) counts as at most this much game time.
  float maximumDeltaTime = 1.f / 3.f;
};

}  // namespace ub
