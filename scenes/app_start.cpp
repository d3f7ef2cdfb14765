#include "scenes/app_start.h"

#include "platform/engine.h"
#include "player/data_manager.h"
#include "scenes/game_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/persistent_objects.h"
#include "scenes/splash_scene.h"

namespace ub {
namespace {

// Whether the shipped files give a shape to play: pack 1's first uncompleted one, or its
// first when all are done.
bool HasShapeToPlay() {
  const ShapeData* shape = DataManager::GetFirstUncompletedShape(InGameSetupData{}.packId);
  return shape || DataManager::GetShapeData(InGameSetupData{}.packId, 0);
}

}  // namespace

bool StartGame(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend,
               const OutsideServices& services) {
  RegisterGameScene(engine);
  RegisterMenuScene(engine);
  RegisterSplashScene(engine, assetsDir, backend, services);
  engine.LoadScene(kSplashScene);
  return HasShapeToPlay();
}

bool StartGameOnGameScreen(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend,
                           const OutsideServices& services) {
  RegisterGameScene(engine);
  RegisterMenuScene(engine);
  CreatePersistentObjects(engine, *engine.activeScene(), assetsDir, backend, services);
  InGameSetupData first;
  const ShapeData* shape = DataManager::GetFirstUncompletedShape(first.packId);
  if (!shape) shape = DataManager::GetShapeData(first.packId, 0);  // all done: from the start
  if (shape) first = {shape->packId, shape->shapeId};
  ShowGameScreen(engine, first);
  return shape != nullptr;
}

}  // namespace ub
