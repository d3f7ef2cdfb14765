#pragma once
// A loaded scene: the root objects a builder made, owned until the scene is unloaded.
#include <memory>
#include <string>
#include <vector>

#include "game_object.h"

namespace ub {

class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(const std::string& name) const;
  GameObject* FindRootByTag(const std::string& tag) const;

 private:
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace ub
