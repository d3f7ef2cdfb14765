#include "server/rate_limiter.h"

#include <algorithm>

namespace ub {

bool RateLimiter::Take(const std::string& who, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Full buckets hold nothing worth keeping: drop them now and then so memory stays bounded.
  if (now - lastSweep_ > std::chrono::seconds(60)) {
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
      return entry.second.tokens + std::chrono::duration<double>(now - entry.second.last).count() * perSecond_ >= burst_;
    });
  }
  auto [it, added] = buckets_.try_emplace(who, Bucket{burst_, now});
  Bucket& b = it->second;
  b.tokens = std::min(burst_, b.tokens + std::chrono::duration<double>(now - b.last).count() * perSecond_);
  b.last = now;
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

}  // namespace ub
