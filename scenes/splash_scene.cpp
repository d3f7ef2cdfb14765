/*
 * Registers a builder for the splash scene; when run, it makes the persistent objects first, then
 * the title screen and its controller.
 */
#include "scenes/splash_scene.h"

#include "menu/splash_scene_controller.h"
#include "scenes/persistent_objects.h"
#include "scenes/ui_parts.h"

namespace ub {

void RegisterSplashScene(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend,
                         const OutsideServices& services) {
  // Everything is captured by value because the builder runs after this function's arguments may
  // be gone. The backend is copied as a pointer, so the client itself must still exist then.
  engine.RegisterScene(kSplashScene, [assetsDir, backend, services](Scene& scene) {
    CreatePersistentObjects(scene.engine(), scene, assetsDir, backend, services);
    GameObject& root = AddScreenRoot(scene, kSplashScene);
    root.SetTag("");  // not a scene the loader adopts
    AddLabel(root, "TitleText", 96, FontStyle::Bold, {0.5f, 0.5f}, {0, 60}, {680, 130}).text = "Unbroken";
    Text& line = AddLabel(root, "SubtitleText", 34, FontStyle::Regular, {0.5f, 0.5f}, {0, -40}, {680, 50});
    line.text = "one stroke, every edge";
    line.color.a = 0.7f;
    root.AddComponent<SplashSceneController>();
  });
}

}  // namespace ub
