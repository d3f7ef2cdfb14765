#pragma once
// A card showing what the renderer can draw: the background, both text styles, every
// procedural picture with its name, turned and tinted pictures and a sliced button. It is
// the first screen until the game's own scenes exist, and the picture to check by eye.
namespace ub {

class Scene;

inline constexpr const char* kTestCardScene = "TestCard";

void BuildTestCardScene(Scene& scene);

}  // namespace ub
