#pragma once
// Routes pointer input to the UI: a press goes to the topmost element under it that takes
// hits; drags start after the pointer moves past a threshold; several pointers are kept
// apart by id.
#include <map>
#include <vector>

#include "../device.h"
#include "../object.h"
#include "pointer_events.h"

namespace ub {

class Graphic;
class GameObject;

struct RaycastHit {
  Graphic* graphic;
  GameObject* object;
};

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // Screen pixels a pointer must move before a drag begins.
  float dragThreshold = 10;

  void OnPointer(const InputEvent& event);
  // A wheel turn goes to the nearest scroll handler under the pointer.
  void OnWheel(const InputEvent& event);
  // Every element that takes hits under a screen point, in draw order (topmost last).
  std::vector<RaycastHit> RaycastAll(Vec2 screen) const;
  // Whether anything takes a hit there.
  bool IsPointerOverUI(Vec2 screen) const { return !RaycastAll(screen).empty(); }
  // Where the most recent pointer event of any pointer happened.
  Vec2 lastPointerPosition() const { return lastPosition_; }

 private:
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> press, click, drag, hover;
  };
  void Down(PointerState& p);
  void Move(PointerState& p);
  void Up(PointerState& p);
  void SetHover(PointerState& p, GameObject* object);

  Engine& engine_;
  std::map<int, PointerState> pointers_;
  Vec2 lastPosition_{};
};

}  // namespace ub
