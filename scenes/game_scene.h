#pragma once
// The game scene: one shape's board large on the portrait screen, driven by the drawing
// processor, with the hint, undo and restart buttons and the coin balance.
#include "menu/in_game_setup_data.h"

namespace ub {

class Engine;
class Scene;

inline constexpr const char* kGameScene = "GameScreen";
// What the game screen says when the shipped files give nothing to play.
inline constexpr const char* kDamagedFilesText =
    "Some of the game's files are damaged, so there is nothing to play. Installing the game again should mend them.";

void BuildGameScene(Scene& scene);
void RegisterGameScene(Engine& engine);
// Loads a fresh game screen (at the start of the next frame) and hands it the shape.
void ShowGameScreen(Engine& engine, const InGameSetupData& setup);

}  // namespace ub
