/*
 * Runs the game frame by frame and owns its scenes, routines, tweens and input state. RunFrame
 * sets the order: clock, requested scene loads, input, queued work, Start and Update, routines,
 * tweens, deletion, drawing. Destruction takes two steps: Destroy marks objects and stops their
 * routines at once, while FlushDestroyed runs the last hooks and frees the memory. Components made
 * inside a build wait until EndBuild for Awake, so that their wiring is in place by then.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tween_manager.h"
#include "engine/ui/event_system.h"

namespace ub {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kFirstSceneName = "Main";
}  // namespace

Engine::Engine(Device& device, KeyValueStore& store, uint64_t seed)
    : device_(device), store_(store), random_(seed) {
  tweens_ = std::make_unique<TweenManager>(time_);
  eventSystem_ = std::make_unique<EventSystem>(*this);
  scenes_.push_back(std::make_unique<Scene>(*this, kPersistentSceneName));
  persistent_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>(*this, kFirstSceneName));
  active_ = scenes_.back().get();
  // The first frame measures its delta from here, so the time spent before construction does not
  // count.
  lastRealSeconds_ = device_.RealSeconds();
  startRealSeconds_ = lastRealSeconds_;
  screenSize_ = device_.ScreenSize();
}

Engine::~Engine() {
  for (auto& scene : scenes_)
    for (auto& root : scene->roots_) Destroy(*root);
  // Flushed here, while the engine's members still exist, because OnDisable and OnDestroy hooks
  // may use them.
  FlushDestroyed();
}

// --- Objects ---

Scene& Engine::TargetScene(Scene* scene) {
  if (scene) return *scene;
  // Objects made by an additive scene's builder land in that scene, even though another one is
  // active.
  if (buildingScene_) return *buildingScene_;
  return active_ ? *active_ : *persistent_;
}

GameObject& Engine::NewRoot(std::string name, bool isUI, Scene* scene) {
  Scene& s = TargetScene(scene);
  auto object = std::make_unique<GameObject>(*this, std::move(name), isUI);
  object->scene_ = &s;
  s.roots_.push_back(std::move(object));
  return *s.roots_.back();
}

GameObject& Engine::CreateObject(std::string name, Scene* scene) { return NewRoot(std::move(name), false, scene); }

GameObject& Engine::CreateUIObject(std::string name, Scene* scene) { return NewRoot(std::move(name), true, scene); }

void Engine::Register(Component& component) {
  components_.emplace_back(&component);
  // Inside a build the component may not be wired yet, so Awake is put off to EndBuild.
  if (building_ > 0) waiting_.emplace_back(&component);
  else if (component.gameObject().activeInHierarchy()) WakeUp(component);
}

void Engine::WakeUp(Component& c) {
  if (!c.awake_) {
    c.awake_ = true;
    c.Awake();
  }
  // Awake may have destroyed the component or deactivated its object, so both are checked again
  // before OnEnable.
  if (c.destroying_ || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_) c.RaiseEnable();
}

void Engine::EndBuild() {
  // Builds can nest; only the end of the outermost one wakes the components.
  if (--building_ > 0) return;
  // Taken out of the member first, because an Awake hook may start a build of its own and add to
  // waiting_.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& ref : waiting) {
    Component* c = ref.Get();
    if (c && !c->destroying_ && c->gameObject().activeInHierarchy()) WakeUp(*c);
  }
}

void Engine::MarkDestroying(GameObject& object) {
  object.destroying_ = true;
  for (auto& c : object.components_) {
    c->destroying_ = true;
    // Routines stop now rather than at the flush, so none resumes on an object that is already
    // marked.
    routines_.StopAllOf(c.get());
  }
  for (auto& child : object.children_) MarkDestroying(*child);
}

void Engine::Destroy(GameObject& object) {
  // Destroying a parent marks its whole tree, so a later call on one of its children queues
  // nothing.
  if (object.destroying_) return;
  MarkDestroying(object);
  destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  routines_.StopAllOf(&component);
  componentDestroyQueue_.emplace_back(&component);
}

void Engine::EndHooks(Component& c) {
  c.RaiseDisable();
  // A component that never woke gets no OnDestroy, just as it got no Awake.
  if (c.awake_) c.OnDestroy();
}

void Engine::EndHooksOfTree(GameObject& object) {
  // Walked by index with the size read anew, since a hook may add components or children and move
  // the vector's storage.
  for (size_t i = 0; i < object.components_.size(); ++i) EndHooks(*object.components_[i]);
  for (size_t i = 0; i < object.children_.size(); ++i) EndHooksOfTree(*object.children_[i]);
}

void Engine::RemoveFromOwner(GameObject& object) {
  auto& list = object.OwnerList();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  if (it == list.end()) return;
  // Held here until the function returns, so the object is destroyed only after the list has been
  // put in order.
  std::unique_ptr<GameObject> dying = std::move(*it);
  list.erase(it);
}

void Engine::FlushDestroyed() {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty() && unloading_.empty()) return;
  // Hooks may destroy more objects; the loop repeats until both queues stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Components destroyed on their own go before whole objects, so a component queued before its
    // object ends its hooks once.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      EndHooks(*c);
      auto& list = c->owner_->components_;
      std::erase_if(list, [&](auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
      GameObject* o = ref.Get();
      if (!o) continue;
      EndHooksOfTree(*o);
      if ((o = ref.Get())) RemoveFromOwner(*o);
    }
  }
  std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
  // An unloaded scene is freed only when its last root has left it, since RemoveFromOwner needs
  // the list until then.
  std::erase_if(unloading_, [](const std::unique_ptr<Scene>& s) { return s->roots_.empty(); });
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // Scenes list only roots, so asking to keep a child keeps its whole tree.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  Scene* from = root->scene_;
  if (from == persistent_ || !from) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  // Only the owning pointer moves; the object keeps its address, so references to it remain valid.
  persistent_->roots_.push_back(std::move(*it));
  from->roots_.erase(it);
  root->scene_ = persistent_;
}

// --- Scenes ---

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

Scene* Engine::FindScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

GameObject* Engine::FindRoot(const std::string& name) const {
  for (auto& s : scenes_)
    if (GameObject* o = s->FindRoot(name)) return o;
  return nullptr;
}

Scene* Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    Log::Error("SceneManager: no scene named \"" + name + "\"");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Collected first, because UnloadScene erases from scenes_ and would upset a loop over it.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (s.get() != persistent_) old.push_back(s.get());
    for (Scene* s : old) UnloadScene(*s);
  }
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  Scene* scene = scenes_.back().get();
  if (mode == LoadSceneMode::Single || !active_) active_ = scene;

  // A builder may load another scene; the outer one is put back afterwards so that the rest of its
  // objects still land in it.
  Scene* outer = buildingScene_;
  buildingScene_ = scene;
  BeginBuild();
  builder->second(*scene);
  buildingScene_ = outer;
  // Runs after buildingScene_ is restored, so objects made by Awake hooks do not go to this scene
  // merely because it was being built.
  EndBuild();
  return scene;
}

void Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode, std::function<void(Scene*)> done) {
  pendingLoads_.push_back({name, mode, std::move(done)});
}

void Engine::UnloadScene(Scene& scene) {
  if (&scene == persistent_) return;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &scene; });
  if (it == scenes_.end()) return;
  for (auto& root : scene.roots_) Destroy(*root);
  // The scene leaves the search list now but stays alive, because its roots still point to it
  // until the flush.
  unloading_.push_back(std::move(*it));
  scenes_.erase(it);
  if (active_ == &scene) {
    // The last remaining scene in the list, the one loaded most recently, takes over; with only
    // the persistent scene left there is no active one.
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s.get() != persistent_) active_ = s.get();
  }
}

// --- App ---

void Engine::EnterBackground() {
  // Repeated pause events raise the hook once, until a Resume clears the flag.
  if (paused_) return;
  paused_ = true;
  store_.Save();
  OnApplicationPause.Raise(true);
}

void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  // Raised before the save, so what the handlers write to the store is saved too.
  OnApplicationQuit.Raise();
  store_.Save();
  device_.RequestQuit();
}

// --- Frame loop ---

void Engine::RefreshScreenSize() {
  Int2 size = device_.ScreenSize();
  if (size == screenSize_) return;
  screenSize_ = size;
  OnScreenResized.Raise();
}

void Engine::ProcessInput() {
  // These flags last one frame: they are cleared here and set again only by the events of this
  // poll.
  backKeyDown_ = false;
  primaryPointer_.wentDown = primaryPointer_.wentUp = false;
  input_.clear();
  device_.PollInput(input_);
  for (const InputEvent& e : input_) {
    switch (e.kind) {
      case InputKind::PointerDown:
      case InputKind::PointerMove:
      case InputKind::PointerUp:
        // Updated before the event system is told, so handlers that read the pointer state see
        // this event already applied.
        TrackPrimaryPointer(e);
        eventSystem_->OnPointer(e);
        break;
      case InputKind::Wheel: eventSystem_->OnWheel(e); break;
      case InputKind::Back: backKeyDown_ = true; break;
      case InputKind::Pause: EnterBackground(); break;
      case InputKind::Resume:
        if (paused_) {
          paused_ = false;
          OnApplicationPause.Raise(false);
        }
        break;
      case InputKind::Resize: RefreshScreenSize(); break;
      case InputKind::Quit: Quit(); break;
      case InputKind::Text:
      case InputKind::TextEditing:
      case InputKind::EditKey: {
        // The owner may have died without releasing the focus; its expired token is noticed here,
        // before the stale pointer is used.
        if (textFocus_ && textFocusLife_.expired()) {
          textFocus_ = nullptr;
          device_.SetTextInputActive(false);
        }
        if (!textFocus_) break;
        if (e.kind == InputKind::Text) textFocus_->OnTypedText(e.text);
        else if (e.kind == InputKind::TextEditing) textFocus_->OnComposition(e.text);
        else textFocus_->OnEditKey(e.key);
        break;
      }
    }
  }
}

void Engine::FocusTextInput(const Object& owner, TextInputReceiver& receiver) {
  if (textFocus_ == &receiver && !textFocusLife_.expired()) return;
  // Read before the token is replaced; afterwards nothing would tell whether the old receiver is
  // still alive.
  TextInputReceiver* previous = textFocusLife_.expired() ? nullptr : textFocus_;
  textFocus_ = &receiver;
  textFocusLife_ = owner.LifeToken();
  // Told only after the new focus is set, so if it calls ReleaseTextInput in reply, that call no
  // longer matches and the new receiver keeps the focus.
  if (previous) previous->OnTextFocusLost();
  device_.SetTextInputActive(true);
}

void Engine::ReleaseTextInput(const TextInputReceiver& receiver) {
  // A late release by a former holder must not take the focus from the current one.
  if (textFocus_ != &receiver) return;
  textFocus_ = nullptr;
  textFocusLife_.reset();
  device_.SetTextInputActive(false);
}

bool Engine::HasTextFocus(const TextInputReceiver& receiver) const {
  return textFocus_ == &receiver && !textFocusLife_.expired();
}

void Engine::TrackPrimaryPointer(const InputEvent& e) {
  // -1 means that no pointer is tracked. The first finger down becomes the primary one, and a
  // second finger is ignored until the first is lifted.
  if (e.kind == InputKind::PointerDown && primaryPointerId_ < 0) {
    primaryPointerId_ = e.pointerId;
    primaryPointer_.wentDown = primaryPointer_.held = true;
  }
  if (e.pointerId != primaryPointerId_) return;
  primaryPointer_.position = e.position;
  if (e.kind == InputKind::PointerUp) {
    primaryPointerId_ = -1;
    primaryPointer_.held = false;
    primaryPointer_.wentUp = true;
  }
}

void Engine::StartAndUpdate() {
  // Every Start of the components that are ready comes before the first Update,
  // including components that other Start hooks create.
  for (bool started = true; started;) {
    started = false;
    // The size is read on each pass because Start may add components; the outer loop repeats until
    // a full pass starts none.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].Get();
      if (c && !c->started_ && c->isActiveAndEnabled()) {
        // Set before the call, so a component gets Start only once even if the hook leads back
        // here.
        c->started_ = true;
        c->Start();
        started = true;
      }
    }
  }
  // Fixed before the loop: components added by an Update hook wait for the next frame, where their
  // Start comes first.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i].Get();
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Engine::RunFrame() {
  double now = device_.RealSeconds();
  // Never negative, so game time cannot run backwards.
  double realDelta = std::max(0.0, now - lastRealSeconds_);
  lastRealSeconds_ = now;
  ++time_.frameCount;
  time_.unscaledDeltaTime = float(realDelta);
  time_.unscaledTime = now - startRealSeconds_;
  // Summed in double so that frames of 1/60 s meet whole seconds.
  double gameDelta = std::min(realDelta, double(time_.maximumDeltaTime)) * time_.timeScale;
  // With a maximum of 0.1 and a time scale of 0.5, a stall of 2 s moves game time by 0.05 s, while
  // the unscaled delta shows the full 2 s.
  time_.deltaTime = float(gameDelta);
  time_.time += gameDelta;

  // Taken out first, so a load requested by a builder or a callback waits for the next frame
  // instead of changing the list in use.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& load : loads) {
    Scene* scene = LoadScene(load.name, load.mode);
    // Called after a failed load too, with null when no scene has that name.
    if (load.done) load.done(scene);
  }

  ProcessInput();
  mainQueue_.Drain();
  StartAndUpdate();
  routines_.Tick();
  tweens_->Tick();
  // Comes after all the frame's game code and before drawing, so destroyed objects are gone from
  // the picture.
  FlushDestroyed();
  device_.Render(*this);
}

}  // namespace ub
