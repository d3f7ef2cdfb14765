#pragma once
// Liveness for everything the engine owns. An Object carries a token; a Ref<T> watches
// the token, so a handle to a deleted object reads as empty instead of dangling.
#include <memory>
#include <string>

#include "log.h"

// Checked builds (debug and sanitizer builds) fail loudly where a release build is quiet.
#if !defined(NDEBUG) || defined(UB_SANITIZE)
#define UB_CHECKED 1
#else
#define UB_CHECKED 0
#endif

namespace ub {


class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Watches this object's lifetime; expires when the object is deleted.
  std::weak_ptr<const void> LifeToken() const { return token_; }
  // How the object is named in a fault report.
  virtual std::string DebugName() const { return "an object"; }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

// A non-owning handle that knows when its object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (!object) return;
    token_ = static_cast<const Object*>(object)->LifeToken();
#if UB_CHECKED
    name_ = static_cast<const Object*>(object)->DebugName();
#endif
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null once the object is gone: for code that checks.
  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  // For code that relies on the object being there: an expired handle is a fault.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { *this = Ref(); }

 private:
  T* Checked() const {
#if UB_CHECKED
    if (ptr_ && token_.expired())
      FailHard("Ref: dereference of an expired handle to " + name_ +
               "; the object was destroyed. Check the handle (if (ref) or Get()) before use.");
#endif
    return Get();
  }

  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
#if UB_CHECKED
  std::string name_;
#endif
};

}  // namespace ub
