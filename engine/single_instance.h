#pragma once
// Long-lived services: the first component of a kind becomes its Instance; a later copy
// (say, in a reloaded scene) destroys its own object at once.
#include "engine.h"
#include "game_object.h"

namespace ub {

template <class T>
class SingleInstance : public Component {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  // Call first thing in Awake. False when another instance lives: this object is then
  // being destroyed and the caller should return at once.
  bool ClaimInstance(bool persistAcrossScenes) {
    T* current = instance_.Get();
    if (current && current != this && !current->gameObject().isDestroying()) {
      engine().Destroy(gameObject());
      return false;
    }
    instance_ = static_cast<T*>(this);
    if (persistAcrossScenes) engine().DontDestroyOnLoad(gameObject());
    return true;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace ub
