/*
 * Finds the first root by name or tag, skipping those being destroyed and never looking into
 * children; null if none.
 */
#include "engine/scene.h"

namespace ub {

GameObject* Scene::FindRoot(const std::string& name) const {
  for (auto& r : roots_)
    if (r->name() == name && !r->isDestroying()) return r.get();
  return nullptr;
}

GameObject* Scene::FindRootByTag(const std::string& tag) const {
  for (auto& r : roots_)
    if (r->tag() == tag && !r->isDestroying()) return r.get();
  return nullptr;
}

}  // namespace ub
