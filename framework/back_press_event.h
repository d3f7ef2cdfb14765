#pragma once
// The device back button and the swipe back, told to the topmost screen or popup only
// (swallowing listeners: the most recently added) and to every "any" listener.
#include "framework/back_press_listeners.h"
#include "framework/base_scene_load_manager.h"
#include "framework/swipe_gesture.h"
#include "platform/engine.h"

namespace ub {

class BackPressEvent : public SingleInstance<BackPressEvent> {
 public:
  BackPressListeners onSwallowBackPressListener;
  BackPressListeners onAnyBackPressAnyListener;
  BackPressListeners onSwallowSwipeBackListener;
  BackPressListeners onAnySwipeBackListener;
  float delayDuration = 0.5f;  // a handled press ignores the button this long
  Ref<SwipeGesture> swipeGesture;
  // While it changes scenes, back and swipes are dropped: the screen that would answer
  // is going away.
  Ref<BaseSceneLoadManager> sceneLoadManager;
  float delayRemain = 0;
  int swallowLength = 0;
  int anyLength = 0;

  template <class C, class M> void AddSwallowBackPressListener(C& o, M m) { onSwallowBackPressListener.Add(o, m); }
  template <class C, class M> void RemoveSwallowBackPressListener(C& o, M m) { onSwallowBackPressListener.Remove(o, m); }
  template <class C, class M> void AddAnyBackPressListener(C& o, M m) { onAnyBackPressAnyListener.Add(o, m); }
  template <class C, class M> void RemoveAnyBackPressListener(C& o, M m) { onAnyBackPressAnyListener.Remove(o, m); }
  template <class C, class M> void AddSwallowSwipeBackListener(C& o, M m) { onSwallowSwipeBackListener.Add(o, m); }
  template <class C, class M> void RemoveSwallowSwipeBackListener(C& o, M m) { onSwallowSwipeBackListener.Remove(o, m); }
  template <class C, class M> void AddAnySwipeBackListener(C& o, M m) { onAnySwipeBackListener.Add(o, m); }
  template <class C, class M> void RemoveAnySwipeBackListener(C& o, M m) { onAnySwipeBackListener.Remove(o, m); }

  void OnBackPress();
  void OnSwipeBack();
  void CallbackSwallow() { onSwallowBackPressListener.CallLast(); }
  void CallbackAny() { onAnyBackPressAnyListener.CallAll(); }
  void CleanBackPressListener();
  void CallSwipeBackSwallow() { onSwallowSwipeBackListener.CallLast(); }
  void CallSwipeBackAny() { onAnySwipeBackListener.CallAll(); }
  void CleanSwipeBackListener();

 protected:
  void Awake() override { ClaimInstance(true); }
  void Start() override;
  void Update() override;

 private:
  bool ChangingScene() const;
};

}  // namespace ub
