#pragma once
// The objects that live for the whole run, made by the splash scene: the scene loader
// with its fade overlay, the back button and swipe input, the data, the analytics and
// remote config, the sound switch and,
// with a backend, the sign-in. Copies made by a later splash destroy themselves.
#include <filesystem>

#include "scenes/analytics_objects.h"

namespace ub {

class BackendClient;
class Engine;
class Scene;

void CreatePersistentObjects(Engine& engine, Scene& scene, const std::filesystem::path& assetsDir,
                             BackendClient* backend, const OutsideServices& services = {});

}  // namespace ub
