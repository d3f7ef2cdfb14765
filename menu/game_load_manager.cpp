#include "menu/game_load_manager.h"

#include "analytics/analytics_utils.h"
#include "menu/scene_const.h"

namespace ub {

void GameLoadManager::Awake() {
  if (!ClaimInstance(true)) return;
  engine().OnApplicationPause.Add(*this, &GameLoadManager::OnApplicationPause);
}

void GameLoadManager::OnDestroy() { engine().OnApplicationPause.Remove(*this, &GameLoadManager::OnApplicationPause); }

void GameLoadManager::Start() {
  engine().SetTargetFrameRate(60);
  RequireWired({{"sceneLoadManager", bool(sceneLoadManager)}});
  TrackOpenPauseEvent(false);
}

void GameLoadManager::ChangeScene(const std::string& sceneName, bool gcCollect, float durationFadeIn,
                                  float durationFadeOut, const std::string& data) {
  BaseSceneLoadManager* loader = sceneLoadManager.Get();
  if (!loader) {
    Log::Error("GameLoadManager: no scene loader is wired; cannot change to scene " + sceneName);
    return;
  }
  loader->ChangeScene(sceneName, gcCollect, durationFadeIn, durationFadeOut, data);
}

void GameLoadManager::ChangeSceneStandard(const std::string& sceneName, const std::string& data) {
  GameLoadManager* manager = Instance();
  if (!manager) {
    Log::Error("GameLoadManager: none lives; cannot change to scene " + sceneName);
    return;
  }
  manager->ChangeScene(sceneName, false, kSceneFadeIn, kSceneFadeOut, data);
}

bool GameLoadManager::isChangingScene() const {
  const BaseSceneLoadManager* loader = sceneLoadManager.Get();
  return loader && loader->onChangingScene;
}

void GameLoadManager::TrackOpenPauseEvent(bool pauseStatus) {
  const double now = engine().time().unscaledTime;
  if (!pauseStatus && now < lastTimeTrackOpenPause + 1) {
    Log::Error("Dont need to track event because time");
    return;
  }
  lastTimeTrackOpenPause = float(now);
  // The analytics calls never throw: they catch and log their service's faults themselves.
  if (pauseStatus) AnalyticsUtils::LogPause();
  else AnalyticsUtils::LogOpen();
}

// A resume reports an open without the guard. Going to the background marks the pause, so
// that only a long absence counts as a new opening; reporting nothing there would make every
// return from the background an opening.
void GameLoadManager::OnApplicationPause(bool paused) {
  if (paused) AnalyticsUtils::LogPause();
  else AnalyticsUtils::LogOpen();
}

}  // namespace ub
