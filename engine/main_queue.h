#pragma once
// Work handed to the main thread, for answers of services that run elsewhere. The frame
// loop runs what was posted, in order, once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace ub {

class MainQueue {
 public:
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
  }
  // Work posted while draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(pending_);
    }
    for (auto& work : now) work();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace ub
