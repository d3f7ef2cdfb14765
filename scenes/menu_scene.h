#pragma once
// The menu scene until the pack and shape menus exist: the game's title, a play button
// that opens the next shape to play and a settings button.
namespace ub {

class Engine;
class Scene;

void BuildMenuScene(Scene& scene);
void RegisterMenuScene(Engine& engine);

}  // namespace ub
