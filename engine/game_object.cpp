/*
 * Keeps a tree of owned objects and derives activity from it: an object is active only when it and
 * its ancestors are all switched on. Switching one object flips its own flag, then walks the
 * subtree to wake or silence components if the effective state changed. Attached components are
 * stored here and registered with the engine.
 */
#include "engine/game_object.h"

#include "engine/engine.h"
#include "engine/scene.h"

namespace ub {

GameObject::GameObject(Engine& engine, std::string name, bool isUI)
    : engine_(engine), name_(std::move(name)) {
  if (isUI) transform_ = std::make_unique<RectTransform>(*this);
  else transform_ = std::make_unique<Transform>(*this);
}

// Children go first, then components in reverse order of adding.
GameObject::~GameObject() {
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // Under an inactive parent both values are false, so only the flag changes and no hooks run.
  if (wasActive != activeInHierarchy()) PropagateActive(!wasActive);
}

void GameObject::PropagateActive(bool nowActive) {
  // Hooks may add or remove objects; walk what was there when the change happened.
  std::vector<Ref<Component>> components;
  for (auto& c : components_) components.emplace_back(c.get());
  std::vector<Ref<GameObject>> children;
  for (auto& c : children_) children.emplace_back(c.get());

  for (auto& ref : components) {
    Component* c = ref.Get();
    // Checked anew for each component, since an earlier hook may have destroyed this one or the
    // whole object.
    if (!c || c->destroying_ || destroying_) continue;
    if (nowActive) {
      if (engine_.building_ > 0 && !c->awake_) continue;  // the batch wakes it
      engine_.WakeUp(*c);
    } else {
      // Routines stop before the disable hook runs, so one started inside that hook is not stopped
      // here.
      engine_.routines().StopAllOf(c);
      c->RaiseDisable();
    }
  }
  for (auto& ref : children) {
    GameObject* child = ref.Get();
    // A child switched off by itself stays inactive whatever its parent does, and one that a hook
    // moved elsewhere no longer follows this object.
    if (child && child->activeSelf_ && child->parent_ == this) child->PropagateActive(nowActive);
  }
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(engine_, std::move(name), rectTransform() != nullptr);
  child->parent_ = this;
  GameObject& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name && !c->destroying_) return c.get();
  return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
  return parent_ ? parent_->children_ : scene()->roots_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set and the component stored before registering, so the engine gets one that can
  // already reach its object.
  component->owner_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  engine_.Register(c);
}

}  // namespace ub
