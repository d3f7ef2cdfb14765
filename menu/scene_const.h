#pragma once
// The names of the game's scenes, which are also the names of their root objects.
namespace ub {

struct SceneConst {
  static constexpr const char* S0_MENU = "MenuScreen";
  static constexpr const char* S1_GAME = "GameScreen";
};

// The fades of every scene change of the game, in seconds.
inline constexpr float kSceneFadeIn = 0.25f;
inline constexpr float kSceneFadeOut = 0.25f;

}  // namespace ub
