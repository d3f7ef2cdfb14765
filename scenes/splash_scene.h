#pragma once
// The first scene: the game's name on the screen gradient while the objects that live for
// the whole run start; then the menu.
#include <filesystem>

#include "scenes/analytics_objects.h"

namespace ub {

class BackendClient;
class Engine;

inline constexpr const char* kSplashScene = "Splash";

void RegisterSplashScene(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend,
                         const OutsideServices& services = {});

}  // namespace ub
