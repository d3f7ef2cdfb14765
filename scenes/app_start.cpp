#include "scenes/app_start.h"

#include "ads/ads_controller.h"
#include "framework/audio_manager.h"
#include "platform/engine.h"
#include "player/data_manager.h"
#include "scenes/ads_objects.h"
#include "scenes/data_objects.h"
#include "scenes/game_scene.h"
#include "scenes/online_objects.h"
#include "scenes/social_objects.h"

namespace ub {

bool StartGame(Engine& engine, const std::filesystem::path& assetsDir, BackendClient* backend,
               const OutsideServices& services) {
  CreateDataObjects(engine, assetsDir);
  CreateAnalyticsObjects(engine, services);
  if (backend) CreateOnlineObjects(engine, *backend);
  engine.CreateObject("AudioManager").AddComponent<AudioManager>();  // persists itself
  CreateSocialObjects(engine, services.social, services.gameService);
  CreateAdsObjects(engine, services.ads);
  // Until there is a menu, whose start does it, the game's start brings up the network;
  // the banner comes once the ads data allows it.
  AdsController::InitMediation();
  AdsController::AllowLoadBanner();
  RegisterGameScene(engine);
  InGameSetupData first;
  const ShapeData* shape = DataManager::GetFirstUncompletedShape(first.packId);
  if (!shape) shape = DataManager::GetShapeData(first.packId, 0);  // all done: from the start
  if (shape) first = {shape->packId, shape->shapeId};
  ShowGameScreen(engine, first);
  return shape != nullptr;
}

}  // namespace ub
