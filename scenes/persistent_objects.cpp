/*
 * Fills in the objects the whole run relies on, checking each manager's Instance() so that a
 * repeated call makes just the absent ones. Data and pack resources come first, then the services
 * and the audio. The scene loading group is last: a fade overlay, the loader that uses it, and the
 * back input that shares the same loader.
 */
#include "scenes/persistent_objects.h"

#include "ads/ads_controller.h"
#include "analytics/analytics_utils.h"
#include "crosspromo/cross_pr_controller.h"
#include "framework/audio_manager.h"
#include "framework/back_press_event.h"
#include "framework/base_fade_load.h"
#include "framework/base_scene_load_manager.h"
#include "menu/game_load_manager.h"
#include "menu/scene_const.h"
#include "online/nimbo_login.h"
#include "online/social_manager.h"
#include "player/data_manager.h"
#include "core/pack_resource_loader.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/ads_objects.h"
#include "scenes/cross_pr_popup.h"
#include "scenes/data_objects.h"
#include "scenes/online_objects.h"
#include "scenes/pack_resource_objects.h"
#include "scenes/social_objects.h"

namespace ub {
namespace {

// It has to stay above the 900 of the name dialog's canvas.
constexpr int kFadeSortingOrder = 1000;  // above every screen and popup
constexpr Color kFadeColor{0.03f, 0.035f, 0.07f, 1};

// The overlay's own canvas spans the whole window, bars included.
FadeLoad& CreateFadeOverlay(Engine& engine, Scene& scene) {
  GameObject& root = engine.CreateUIObject("FadeLoad", &scene);
  root.AddComponent<Canvas>().sortingOrder = kFadeSortingOrder;
  GameObject& fogObject = root.AddChild("FadeFog");
  fogObject.rectTransform()->Stretch();
  Image& fog = fogObject.AddComponent<Image>();
  fog.color = kFadeColor;
  fogObject.SetActive(false);
  FadeLoad& fade = root.AddComponent<FadeLoad>();
  fade.fog = fog;
  // The overlay must outlive the scene change it covers, so it may not be destroyed with the scene
  // it was made in.
  engine.DontDestroyOnLoad(root);
  return fade;
}

}  // namespace

void CreatePersistentObjects(Engine& engine, Scene& scene, const std::filesystem::path& assetsDir,
                             BackendClient* backend, const OutsideServices& services) {
  // A later splash finds them living; only what is missing is made. The analytics come
  // before the sign-in, so the run's first events count under this opening.
  if (!DataManager::Instance()) CreateDataObjects(engine, assetsDir, &scene);
  if (!PackResourceLoader::Instance()) CreatePackResourceObjects(engine, assetsDir, &scene);
  if (!AnalyticsUtils::Instance()) CreateAnalyticsObjects(engine, services);
  // With a null backend no sign-in, ads settings loader or leaderboard objects are made. The
  // cross-promotion objects on the next line are made anyway and are handed the null.
  if (backend && !NimboLogin::Instance()) CreateOnlineObjects(engine, *backend);
  if (!CrossPrController::Instance()) CreateCrossPrObjects(engine, backend);
  if (!AudioManager::Instance()) engine.CreateObject("AudioManager", &scene).AddComponent<AudioManager>();
  if (!SocialManager::Instance()) CreateSocialObjects(engine, services.social, services.gameService);
  if (!AdsController::Instance()) CreateAdsObjects(engine, services.ads);
  // One manager answers for the whole group below: if it lives, the fade, the loader and the back
  // input are taken to live too. An object that needs a check of its own belongs above this line.
  if (GameLoadManager::Instance()) return;
  engine.BeginBuild();

  FadeLoad& fade = CreateFadeOverlay(engine, scene);
  GameObject& loadObject = engine.CreateObject("GameLoadManager", &scene);
  BaseSceneLoadManager& loader = loadObject.AddComponent<BaseSceneLoadManager>();
  loader.fadeLoad = fade;
  loader.fallbackScene = SceneConst::S0_MENU;
  loadObject.AddComponent<GameLoadManager>().sceneLoadManager = loader;

  GameObject& backObject = engine.CreateObject("BackPressEvent", &scene);
  SwipeGesture& swipe = backObject.AddComponent<SwipeGesture>();
  BackPressEvent& back = backObject.AddComponent<BackPressEvent>();
  back.swipeGesture = swipe;
  back.sceneLoadManager = loader;
  engine.EndBuild();
}

}  // namespace ub
