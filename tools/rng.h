#pragma once
// The level generator's random numbers: SplitMix64 with its own range mapping, so a seed
// gives the same packs with every compiler and standard library (the standard
// distributions are free to differ between them).
#include <cstdint>
#include <utility>
#include <vector>

namespace ub {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Integer in [lo, hi], both included; lo when the range is empty.
  int Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + int(Next() % uint64_t(hi - lo + 1));
  }
  // Real in [lo, hi).
  double Real(double lo, double hi) { return lo + (hi - lo) * double(Next() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Real(0, 1) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[size_t(Int(0, int(items.size()) - 1))];
  }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[size_t(Int(0, int(i) - 1))]);
  }
  // A new generator whose sequence depends on this one's seed and `salt` only, so one
  // pack's shapes do not shift when another pack's plan changes.
  Rng Fork(uint64_t salt) const { return Rng(Rng(state_ ^ (salt * 0xD1B54A32D192ED03ull)).Next()); }

 private:
  uint64_t state_;
};

}  // namespace ub
