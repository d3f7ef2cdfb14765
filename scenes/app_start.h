#pragma once
// Start-up: the objects that live for the whole run, the scenes, and the first screen.
#include <filesystem>

#include "scenes/analytics_objects.h"

namespace ub {

class BackendClient;
class Engine;

// The data manager (from the asset folder), the analytics and remote config, the sound
// setting and, with a backend, the sign-in and its subscribers; then the game screen at
// the first shape of pack 1 the player has not completed (its first shape when all are).
// False when the shipped files give nothing to play: the screen then says they are damaged.
bool StartGame(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend = nullptr,
               const OutsideServices& services = {});

}  // namespace ub
