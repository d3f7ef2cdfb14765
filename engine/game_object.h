#pragma once
// A named object in a scene: a transform, components and child objects, which it owns.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "component.h"
#include "transform.h"

namespace ub {

class Scene;

class GameObject : public Object {
 public:
  // Objects are made through Engine::CreateObject / CreateUIObject or AddChild.
  GameObject(Engine& engine, std::string name, bool isUI);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string DebugName() const override { return "object '" + name_ + "'"; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Engine& engine() const { return engine_; }
  Scene* scene() const;

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const { return transform_->AsRect(); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Marked by Destroy: gets no more hooks and is deleted at the end of the frame.
  bool isDestroying() const { return destroying_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // A new child object; UI when the parent is.
  GameObject& AddChild(std::string name);
  GameObject* FindChild(const std::string& name) const;  // direct children only

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    if (T* t = GetComponent<T>()) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  // The list that owns this object: its parent's children, or its scene's roots.
  std::vector<std::unique_ptr<GameObject>>& OwnerList();
  // Runs enable or disable hooks across this subtree after an activity change.
  void PropagateActive(bool nowActive);

  Engine& engine_;
  std::string name_;
  std::string tag_;
  std::unique_ptr<Transform> transform_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}

}  // namespace ub
