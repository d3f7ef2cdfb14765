#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks; a component never
// calls its own hooks.
#include <initializer_list>
#include <string>
#include <utility>

#include "object.h"
#include "routine.h"

namespace ub {

class Engine;
class GameObject;
class Transform;
class RectTransform;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  RectTransform& rectTransform() const;  // the object must be a UI object
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;

  // "DrawProcessor on 'board'": the class and its object, for fault reports.
  std::string DebugName() const override;

  // Checks the references a scene wires into this component, once, when it starts:
  // each missing one is logged by name, and the result says whether all are there.
  //   RequireWired({{"shape", bool(shape)}, {"rectDrag", bool(rectDrag)}})
  bool RequireWired(std::initializer_list<std::pair<const char*, bool>> fields) const;

  // Starts a timed routine owned by this component. It runs at once up to its first
  // wait; it stops when stopped, when this component is destroyed or when its object is
  // deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void Awake() {}      // created (and wired, when made by a builder)
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}      // before the first frame
  virtual void Update() {}     // every frame
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;

  // OnEnable and OnDisable come in pairs: each runs only when the other ran last.
  void RaiseEnable() {
    if (onEnableCalled_) return;
    onEnableCalled_ = true;
    OnEnable();
  }
  void RaiseDisable() {
    if (!onEnableCalled_) return;
    onEnableCalled_ = false;
    OnDisable();
  }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // pairs OnEnable with OnDisable
  bool destroying_ = false;
};

}  // namespace ub
