#pragma once
// The entry point of every scene change of the game, living for the whole run; it owns
// the scene loader and reports app opens.
#include <string>

#include "framework/base_scene_load_manager.h"
#include "platform/engine.h"

namespace ub {

class GameLoadManager : public SingleInstance<GameLoadManager> {
 public:
  Ref<BaseSceneLoadManager> sceneLoadManager;
  float lastTimeTrackOpenPause = -10;  // real seconds since start

  void ChangeScene(const std::string& sceneName, bool gcCollect, float durationFadeIn, float durationFadeOut,
                   const std::string& data);
  // The usual change of the game: no memory collection, the standard fades.
  static void ChangeSceneStandard(const std::string& sceneName, const std::string& data);
  bool isChangingScene() const;
  void TrackOpenPauseEvent(bool pauseStatus);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool paused);
};

}  // namespace ub
