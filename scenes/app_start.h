#pragma once
// Start-up: the splash scene with the objects that live for the whole run, then the menu.
#include <filesystem>

#include "menu/in_game_setup_data.h"
#include "scenes/analytics_objects.h"

namespace ub {

class BackendClient;
class Engine;

// Registers the scenes and loads the splash, which makes the data manager (from the asset
// folder), the analytics and remote config, the sound setting, the scene loader, the back
// input and, with a backend, the sign-in; after one frame and 0.75 s it opens the menu.
// False when the shipped files give nothing to play: the game screen then says they are
// damaged.
bool StartGame(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend = nullptr,
               const OutsideServices& services = {});

// The same objects without the splash and the menu: the game screen at the first shape of
// pack 1 the player has not completed (its first shape when all are). For tests and tools
// that look at the game screen alone.
bool StartGameOnGameScreen(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend = nullptr,
                           const OutsideServices& services = {});

}  // namespace ub
