#pragma once
// The menu scene: the pack list, the shape grid of one pack, the fog that hides their
// swap, the settings and exit popups.
namespace ub {

class Engine;
class Scene;

void BuildMenuScene(Scene& scene);
void RegisterMenuScene(Engine& engine);

}  // namespace ub
