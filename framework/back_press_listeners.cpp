/*
 * Calls and prunes a list kept oldest first, checking that an entry's owner is live before each
 * call.
 */
#include "framework/back_press_listeners.h"

namespace ub {

bool BackPressListeners::CallLast() {
  for (size_t i = entries_.size(); i-- > 0;) {
    if (!IsLive(entries_[i])) continue;
    auto callback = entries_[i].callback;  // the listener may remove itself
    callback();
    return true;
  }
  return false;
}

void BackPressListeners::CallAll() {
  // Callbacks may add or remove entries, so the loop runs over a copy.
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& e : snapshot)
    if (IsLive(e)) e.callback();
}

void BackPressListeners::Clean(const std::string& line) {
  // Going backwards, an erase never shifts an index still to be visited.
  for (size_t i = entries_.size(); i-- > 0;) {
    if (IsLive(entries_[i])) continue;
    Log::Info(line + std::to_string(i));
    entries_.erase(entries_.begin() + long(i));
  }
}

}  // namespace ub
