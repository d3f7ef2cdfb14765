#include "scenes/app_start.h"

#include "platform/engine.h"
#include "player/data_manager.h"
#include "scenes/game_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/persistent_objects.h"
#include "scenes/splash_scene.h"

namespace ub {

void StartGame(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend) {
  RegisterGameScene(engine);
  RegisterMenuScene(engine);
  RegisterSplashScene(engine, assetsDir, backend);
  engine.LoadScene(kSplashScene);
}

void StartGameOnGameScreen(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend) {
  RegisterGameScene(engine);
  RegisterMenuScene(engine);
  CreatePersistentObjects(engine, *engine.activeScene(), assetsDir, backend);
  InGameSetupData first;
  const ShapeData* shape = DataManager::GetFirstUncompletedShape(first.packId);
  if (!shape) shape = DataManager::GetShapeData(first.packId, 0);  // all done: from the start
  if (shape) first = {shape->packId, shape->shapeId};
  ShowGameScreen(engine, first);
}

}  // namespace ub
