#pragma once
// The world: objects in scenes, the frame loop, routines, tweens and the services every
// component reaches through engine(). There are no globals; a test makes its own Engine.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device.h"
#include "key_value_store.h"
#include "listeners.h"
#include "main_queue.h"
#include "random.h"
#include "routine_scheduler.h"
#include "scene.h"
#include "sound_library.h"
#include "sprite_library.h"
#include "text_input.h"
#include "time.h"

namespace ub {

class TweenManager;
class EventSystem;

enum class LoadSceneMode { Single, Additive };
using SceneBuilder = std::function<void(Scene&)>;

class Engine {
 public:
  Engine(Device& device, KeyValueStore& store, uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Device& device() const { return device_; }
  KeyValueStore& store() const { return store_; }
  Random& random() { return random_; }
  const Time& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  // The most game time one frame may count; a test that plays hours in a few frames lifts it.
  void SetMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = seconds; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return *tweens_; }
  EventSystem& eventSystem() { return *eventSystem_; }
  MainQueue& mainQueue() { return mainQueue_; }

  // --- Text input: `owner` watches the receiver's lifetime ---
  void FocusTextInput(const Object& owner, TextInputReceiver& receiver);
  // Only when that receiver has the focus.
  void ReleaseTextInput(const TextInputReceiver& receiver);
  bool HasTextFocus(const TextInputReceiver& receiver) const;
  SpriteLibrary& sprites() { return sprites_; }
  SoundLibrary& sounds() { return sounds_; }

  // --- Objects ---
  // A new root object in the scene being built, else in the active scene.
  GameObject& CreateObject(std::string name, Scene* scene = nullptr);
  GameObject& CreateUIObject(std::string name, Scene* scene = nullptr);
  // Deferred to the end of the frame; the object gets no more hooks from now on.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Moves a root object to the scene that is never unloaded.
  void DontDestroyOnLoad(GameObject& object);
  // While a batch is open, new components wait with their first hooks until it closes,
  // so a builder can wire their fields first (as a scene file would be read whole).
  void BeginBuild() { ++building_; }
  void EndBuild();

  // --- Scenes ---
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Builds the scene now. Single unloads every other scene first (not the persistent one).
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // The same, at the start of the next frame; `done` is told the scene when it is built.
  void LoadSceneAsync(const std::string& name, LoadSceneMode mode, std::function<void(Scene*)> done);
  // Its objects are destroyed at the end of the frame.
  void UnloadScene(Scene& scene);
  Scene* FindScene(const std::string& name) const;
  Scene* activeScene() const { return active_; }
  // A LoadSceneAsync asked for and not yet built.
  bool sceneLoadPending() const { return !pendingLoads_.empty(); }
  Scene& persistentScene() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  GameObject* FindRoot(const std::string& name) const;

  // --- App events ---
  Listeners<bool> OnApplicationPause;  // true when going to the background
  Listeners<> OnApplicationQuit;
  Listeners<> OnScreenResized;  // screenSize() has changed
  bool backKeyDown() const { return backKeyDown_; }  // this frame
  // The first finger (or the mouse) of the current touch, as gestures read it each frame.
  struct PrimaryPointer {
    bool wentDown = false;  // this frame
    bool held = false;      // down after this frame's input
    bool wentUp = false;    // this frame
    Vec2 position{};        // screen pixels, origin bottom left
  };
  const PrimaryPointer& primaryPointer() const { return primaryPointer_; }
  Int2 screenSize() const { return screenSize_; }
  // Saves the store and tells OnApplicationPause; the device calls it as soon as the app
  // leaves the foreground, since a phone may give no time after.
  void EnterBackground();
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  // --- Frame loop ---
  // Input, queued work, per-frame hooks, routines, tweens, destroy queue, render.
  void RunFrame();
  // Takes the device's screen size now (the SDL device may know it before any event).
  void RefreshScreenSize();

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void WakeUp(Component& component);  // Awake, then OnEnable when active
  void ProcessInput();
  void TrackPrimaryPointer(const InputEvent& e);
  void StartAndUpdate();
  void FlushDestroyed();
  void EndHooks(Component& component);  // OnDisable and OnDestroy, as they are due
  void EndHooksOfTree(GameObject& object);
  void MarkDestroying(GameObject& object);
  void RemoveFromOwner(GameObject& object);
  Scene& TargetScene(Scene* scene);
  GameObject& NewRoot(std::string name, bool isUI, Scene* scene);

  Device& device_;
  KeyValueStore& store_;
  Random random_;
  Time time_;
  RoutineScheduler routines_{time_};
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<EventSystem> eventSystem_;
  MainQueue mainQueue_;
  TextInputReceiver* textFocus_ = nullptr;
  std::weak_ptr<const void> textFocusLife_;
  SpriteLibrary sprites_;
  SoundLibrary sounds_;

  std::map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* persistent_ = nullptr;
  Scene* active_ = nullptr;
  Scene* buildingScene_ = nullptr;
  std::vector<std::unique_ptr<Scene>> unloading_;  // deleted once their objects are
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::function<void(Scene*)> done;
  };
  std::vector<PendingLoad> pendingLoads_;

  std::vector<Ref<Component>> components_;  // in creation order; the update order
  std::vector<Ref<Component>> waiting_;     // created inside a build batch
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  int building_ = 0;
  double lastRealSeconds_ = 0;
  double startRealSeconds_ = 0;
  bool backKeyDown_ = false;
  bool quitRequested_ = false;
  bool paused_ = false;
  Int2 screenSize_{};
  std::vector<InputEvent> input_;
  PrimaryPointer primaryPointer_;
  int primaryPointerId_ = -1;  // -1: no pointer held
};

}  // namespace ub
