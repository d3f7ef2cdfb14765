#pragma once
// Event lists. Adding a listener first removes the same listener, so none is held twice.
// A listener's identity is its owner with a member function, or an explicit key; a
// std::function has no identity. Raising calls a snapshot of the list in the order added,
// so a listener may add or remove listeners while it is called; a listener whose owner
// has been deleted is skipped and dropped.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "object.h"

namespace ub {

struct ListenerId {
  const void* owner = nullptr;
  std::array<unsigned char, 16> key{};  // member function pointer bytes, or an explicit key
  bool operator==(const ListenerId&) const = default;
};

template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  // owner.*method is called; the owner's death removes it.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  void Add(C& owner, M method) {
    Insert(IdOf(owner, method), LifeOf(owner), std::is_base_of_v<Object, C>,
           [o = &owner, method](Args... args) { (o->*method)(args...); });
  }
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  void Remove(C& owner, M method) {
    Erase(IdOf(owner, method));
  }

  // A callback named by an explicit key; with an owner, its death removes it.
  void Add(const void* key, Callback callback) { Insert(KeyId(nullptr, key), {}, false, std::move(callback)); }
  void Add(const Object& owner, const void* key, Callback callback) {
    Insert(KeyId(&owner, key), owner.LifeToken(), true, std::move(callback));
  }
  void Remove(const void* key) { Erase(KeyId(nullptr, key)); }
  void Remove(const Object& owner, const void* key) { Erase(KeyId(&owner, key)); }

  size_t Size() const { return entries_.size(); }

  void Raise(Args... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      // Removed during this raise: not called any more.
      if (e->removed) continue;
      if (e->owned && e->life.expired()) {
        e->removed = true;
        std::erase(entries_, e);
        continue;
      }
      e->callback(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::weak_ptr<const void> life;
    bool owned = false;
    Callback callback;
    bool removed = false;
  };

  template <class C, class M>
  static ListenerId IdOf(C& owner, M method) {
    static_assert(sizeof(M) <= 16, "member function pointer too large");
    ListenerId id{static_cast<const void*>(&owner), {}};
    std::memcpy(id.key.data(), &method, sizeof(M));
    return id;
  }
  static ListenerId KeyId(const void* owner, const void* key) {
    ListenerId id{owner, {}};
    std::memcpy(id.key.data(), &key, sizeof(key));
    return id;
  }
  template <class C>
  static std::weak_ptr<const void> LifeOf(C& owner) {
    if constexpr (std::is_base_of_v<Object, C>) return owner.LifeToken();
    else return {};
  }
  void Insert(ListenerId id, std::weak_ptr<const void> life, bool owned, Callback cb) {
    Erase(id);
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(life), owned, std::move(cb)}));
  }
  void Erase(const ListenerId& id) {
    std::erase_if(entries_, [&](const auto& e) {
      if (e->id == id) e->removed = true;
      return e->id == id;
    });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace ub
