/*
 * Runs scene changes as coroutines: fade in, destroy the adopted roots, load the next scene, adopt
 * and set up its root, fade out. onChangingScene is held from the request to the end of the
 * fade-out; additive loads and removals neither check nor set it. The steps share
 * listCurSceneRoot: SetupNewScene adds to it, UnloadCurScene destroys what it holds and empties
 * it. Without a fadeLoad the fades do nothing, but their waits still run.
 */
#include "framework/base_scene_load_manager.h"

#include <exception>
#include <memory>

namespace ub {

void BaseSceneLoadManager::ChangeScene(const std::string& sceneName, bool gcCollect, float durationFadeIn,
                                       float durationFadeOut, const std::string& data) {
  if (onChangingScene) {
    Log::Error("Changing Scene, can not change to scene " + sceneName);
    return;
  }
  // Set before the routine starts, so a second request in the same frame is already refused.
  onChangingScene = true;
  StartRoutine(IChangeScene(sceneName, gcCollect, durationFadeIn, durationFadeOut, data));
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings could dangle after the first wait.
Routine BaseSceneLoadManager::IChangeScene(std::string sceneName, bool gcCollect, float durationFadeIn,
                                           float durationFadeOut, std::string data) {
  FadeIn(durationFadeIn);
  co_await WaitSeconds{double(durationFadeIn)};
  // Frame times need not add up to the fade exactly: the old scene goes only under a
  // fully opaque overlay.
  if (BaseFadeLoad* fade = fadeLoad.Get()) fade->CompleteTween();
  UnloadCurScene(gcCollect);
  // Destroyed objects go at the end of the frame, so the old roots are gone before the load
  // begins.
  co_await NextFrame();
  bool ok = false;
  co_await LoadAndSetup(sceneName, data, &ok);
  // The fallback gets one try, and none when it is itself the scene that failed, so a broken
  // fallback cannot loop.
  if (!ok && !fallbackScene.empty() && sceneName != fallbackScene) {
    // A screen that could not be set up must not be left behind the fade: the fallback
    // scene with its default record takes its place.
    Log::Error("BaseSceneLoadManager: " + sceneName + " could not be set up; going to " + fallbackScene);
    // A root is adopted before its setup runs, so a scene whose setup threw is in the list and is
    // removed here.
    UnloadCurScene(gcCollect);
    co_await NextFrame();
    co_await LoadAndSetup(fallbackScene, "", &ok);
  }
  co_await NextFrame();
  FadeOut(durationFadeOut);
  co_await WaitSeconds{double(durationFadeOut)};
  // Reached after a failed load or setup too, since LoadForSetup turns both into a logged false;
  // later changes are not locked out.
  onChangingScene = false;
}

namespace {

// Coroutine frames keep no lambdas (their types have no linkage): the waits and load
// callbacks are made here.
WaitUntil UntilSceneLoadSet(std::shared_ptr<bool> flag) {
  return WaitUntil{[flag] { return *flag; }};
}

// Starts a load and reports through two shared flags: `loaded` means the callback has run,
// `result` that a root was adopted and set up without throwing. Sharing keeps the flags valid if
// the callback comes after the waiting coroutine is gone.
void LoadForSetup(BaseSceneLoadManager& manager, const std::string& sceneName, const std::string& data,
                  LoadSceneMode mode, std::shared_ptr<bool> loaded, std::shared_ptr<bool> result) {
  Ref<BaseSceneLoadManager> self(&manager);
  // The callback sets `loaded` before anything can fail, or the waiting routine would never go on.
  manager.engine().LoadSceneAsync(sceneName, mode, [self, loaded, result, sceneName, data](Scene* scene) {
    *loaded = true;
    BaseSceneLoadManager* m = self.Get();
    if (!scene || !m) {
      Log::Error("BaseSceneLoadManager: the scene " + sceneName + " could not be loaded");
      return;
    }
    try {
      *result = m->SetupNewScene(sceneName, data);
      if (!*result) Log::Error("BaseSceneLoadManager: no root named " + sceneName + " in the loaded scene");
    } catch (const std::exception& e) {
      Log::Error("BaseSceneLoadManager: setting up " + sceneName + " failed: " + e.what());
    } catch (...) {
      Log::Error("BaseSceneLoadManager: setting up " + sceneName + " failed");
    }
  });
}

}  // namespace

// `ok` points at a local of the calling coroutine, so this routine must be awaited there and not
// started on its own.
Routine BaseSceneLoadManager::LoadAndSetup(std::string sceneName, std::string data, bool* ok) {
  auto loaded = std::make_shared<bool>(false);
  auto result = std::make_shared<bool>(false);
  LoadForSetup(*this, sceneName, data, LoadSceneMode::Single, loaded, result);
  co_await UntilSceneLoadSet(loaded);
  *ok = *result;
}

void BaseSceneLoadManager::LoadAdditiveScene(const std::string& sceneName, std::function<void(GameObject&)> callback,
                                             bool useFade, float durationFadeIn, float durationFadeOut,
                                             const std::string& data) {
  StartRoutine(ILoadAdditiveScene(sceneName, std::move(callback), useFade, durationFadeIn, durationFadeOut, data));
}

Routine BaseSceneLoadManager::ILoadAdditiveScene(std::string sceneName, std::function<void(GameObject&)> callback,
                                                 bool useFade, float durationFadeIn, float durationFadeOut,
                                                 std::string data) {
  if (useFade) {
    FadeIn(durationFadeIn);
    co_await WaitSeconds{double(durationFadeIn)};
  }
  auto loaded = std::make_shared<bool>(false);
  auto adopted = std::make_shared<bool>(false);
  LoadForSetup(*this, sceneName, data, LoadSceneMode::Additive, loaded, adopted);
  co_await UntilSceneLoadSet(loaded);
  co_await NextFrame();
  if (useFade) FadeOut(durationFadeOut);
  // SetupNewScene appends the root it adopts, so the new one is taken from the back. After a
  // failed load or setup the callback is not called.
  if (*adopted && callback && !listCurSceneRoot.empty())
    if (GameObject* root = listCurSceneRoot.back().Get()) callback(*root);
}

void BaseSceneLoadManager::RemoveAddedScene(GameObject& sceneRoot, bool useFade, float durationFadeIn,
                                            float durationFadeOut, bool gcCollect) {
  // Passed on as a Ref because the root may be destroyed while the fade-in is waited for.
  StartRoutine(IRemoveAddedScene(Ref<GameObject>(&sceneRoot), useFade, durationFadeIn, durationFadeOut, gcCollect));
}

Routine BaseSceneLoadManager::IRemoveAddedScene(Ref<GameObject> sceneRoot, bool useFade, float durationFadeIn,
                                                float durationFadeOut, bool gcCollect) {
  (void)gcCollect;  // memory is freed as objects go; there is no collector to ask
  if (useFade) {
    FadeIn(durationFadeIn);
    co_await WaitSeconds{double(durationFadeIn)};
  }
  // Unloads the whole scene the root belongs to. Its entry stays in listCurSceneRoot, where
  // UnloadCurScene passes over a Ref that no longer resolves.
  if (GameObject* root = sceneRoot.Get())
    if (Scene* scene = root->scene()) engine().UnloadScene(*scene);
  co_await NextFrame();  // its objects go at the end of the frame
  if (useFade) FadeOut(durationFadeOut);
}

bool BaseSceneLoadManager::SetupNewScene(const std::string& sceneName, const std::string& data) {
  bool found = false;
  for (const auto& scene : engine().scenes()) {
    // Copied first: a controller's setup may add objects to its scene.
    std::vector<GameObject*> roots;
    for (const auto& root : scene->roots()) roots.push_back(root.get());
    for (GameObject* root : roots) {
      // An old root of the same name may still be listed while it is being destroyed; it must not
      // be taken for the new one.
      if (root->isDestroying() || !root->activeSelf() || root->tag() != sceneRootTag) continue;
      // Skipping known roots lets the same scene be added twice without setting up the first copy
      // again.
      if (root->name() != sceneName || IsExistSceneRoot(*root)) continue;
      listCurSceneRoot.emplace_back(root);
      found = true;
      if (auto* controller = root->GetComponent<BaseSceneController>()) controller->SetupData(data);
    }
  }
  return found;
}

bool BaseSceneLoadManager::IsExistSceneRoot(const GameObject& root) const {
  for (const Ref<GameObject>& r : listCurSceneRoot)
    if (r.Get() == &root) return true;
  return false;
}

// Destroys every adopted root, those of additively loaded scenes included.
void BaseSceneLoadManager::UnloadCurScene(bool gcCollect) {
  (void)gcCollect;  // see IRemoveAddedScene
  for (const Ref<GameObject>& r : listCurSceneRoot)
    if (GameObject* root = r.Get()) engine().Destroy(*root);
  listCurSceneRoot.clear();
}

void BaseSceneLoadManager::FadeIn(float duration) {
  if (BaseFadeLoad* fade = fadeLoad.Get()) fade->FadeIn(duration);
}

void BaseSceneLoadManager::FadeOut(float duration) {
  if (BaseFadeLoad* fade = fadeLoad.Get()) fade->FadeOut(duration);
}

}  // namespace ub
