#pragma once
// The game's one random generator. Seeded from the device at start; tests seed it to
// make every run reproducible.
#include <cstdint>
#include <random>

namespace ub {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // Integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
  }
  // Float in [min, max], both ends included.
  float Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * Value();
  }
  // Float in [0, 1], both ends included.
  float Value() { return float(engine_() >> 40) / float((1u << 24) - 1); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace ub
