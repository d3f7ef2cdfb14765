#pragma once
// Calls per player as a token bucket: a burst of `burst` calls, then `perSecond`. Kept in
// each server copy's memory: behind a load balancer that pins players to copies it holds
// exactly, and otherwise caps a flood at the number of copies times the rate.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ub {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  // Whether the call of `who` is taken now.
  bool Take(const std::string& who, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point last;
  };
  double perSecond_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
};

}  // namespace ub
