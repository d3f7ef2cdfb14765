#pragma once
// A list of back-press callbacks, each held with its owning component. An entry whose
// owner is destroyed or inactive counts as empty: it is never called, and the clean-up
// after a dispatch drops it, so a popup that went with its scene cannot be called.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace ub {

class BackPressListeners {
 public:
  template <class C, class M>
  void Add(C& owner, M method) {
    Remove(owner, method);
    entries_.push_back({Ref<Component>(&owner), KeyOf(method), [o = &owner, method] { (o->*method)(); }});
  }
  template <class C, class M>
  void Remove(C& owner, M method) {
    const Key key = KeyOf(method);
    std::erase_if(entries_, [&](const Entry& e) { return e.ownerAddress == &owner && e.key == key; });
  }
  size_t Size() const { return entries_.size(); }
  // Tells the most recent live entry only; false when there is none.
  bool CallLast();
  // Tells every live entry, oldest first.
  void CallAll();
  // Drops the empty entries, newest first, logging each index after `line`.
  void Clean(const std::string& line);

 private:
  using Key = std::array<unsigned char, 16>;
  struct Entry {
    Ref<Component> owner;
    Key key;
    std::function<void()> callback;
    const void* ownerAddress = owner.Get();
  };
  template <class M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= 16, "member function pointer too large");
    Key key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  static bool IsLive(const Entry& e) {
    const Component* owner = e.owner.Get();
    return owner && owner->isActiveAndEnabled();
  }

  std::vector<Entry> entries_;
};

}  // namespace ub
