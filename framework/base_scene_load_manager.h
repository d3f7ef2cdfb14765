#pragma once
// Replaces the current scene by another behind a full-screen fade and hands the new
// scene's controller its setup string. A change asked for while one runs is dropped.
//
// Each loadable scene has one root object tagged "scene_root" and named after the
// scene; its BaseSceneController receives the setup string.
#include <functional>
#include <string>
#include <vector>

#include "framework/base_fade_load.h"
#include "framework/base_scene_controller.h"
#include "platform/engine.h"

namespace ub {

class BaseSceneLoadManager : public Component {
 public:
  std::string sceneRootTag = "scene_root";
  Ref<BaseFadeLoad> fadeLoad;
  std::vector<Ref<GameObject>> listCurSceneRoot;
  bool onChangingScene = false;
  // Where a change whose load or setup failed goes instead, with an empty setup string
  // (empty: such a change only fades back).
  std::string fallbackScene;

  virtual void ChangeScene(const std::string& sceneName, bool gcCollect, float durationFadeIn, float durationFadeOut,
                           const std::string& data);
  virtual void LoadAdditiveScene(const std::string& sceneName, std::function<void(GameObject&)> callback, bool useFade,
                                 float durationFadeIn, float durationFadeOut, const std::string& data);
  virtual void RemoveAddedScene(GameObject& sceneRoot, bool useFade, float durationFadeIn, float durationFadeOut,
                                bool gcCollect);
  // Adopts the roots of a freshly loaded scene and hands them the setup string; false
  // when none was found. Throws what a controller's SetupData throws.
  virtual bool SetupNewScene(const std::string& sceneName, const std::string& data);
  bool IsExistSceneRoot(const GameObject& root) const;
  virtual void UnloadCurScene(bool gcCollect);
  virtual void FadeIn(float duration);
  virtual void FadeOut(float duration);

 protected:
  virtual Routine IChangeScene(std::string sceneName, bool gcCollect, float durationFadeIn, float durationFadeOut,
                               std::string data);
  virtual Routine ILoadAdditiveScene(std::string sceneName, std::function<void(GameObject&)> callback, bool useFade,
                                     float durationFadeIn, float durationFadeOut, std::string data);
  virtual Routine IRemoveAddedScene(Ref<GameObject> sceneRoot, bool useFade, float durationFadeIn,
                                    float durationFadeOut, bool gcCollect);

 private:
  // Loads and sets up one scene; false when it could not be loaded or set up.
  Routine LoadAndSetup(std::string sceneName, std::string data, bool* ok);
};

}  // namespace ub
