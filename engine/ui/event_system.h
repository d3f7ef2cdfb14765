#pragma once
// Routes pointer input to the UI: filled in with the UI tree.
#include "engine/device.h"

namespace ub {

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  void OnPointer(const InputEvent& event);

 private:
  Engine& engine_;
};

}  // namespace ub
