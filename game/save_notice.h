#pragma once
// A short line on the game screen while progress cannot be saved (a full disk, a folder
// that cannot be written): the player knows, and it goes once a save succeeds again.
#include "platform/engine.h"

namespace ub {

class SaveNotice : public Component {
 public:
  Ref<GameObject> notice;  // shown while saves fail

  static constexpr const char* kText = "Progress cannot be saved right now; the game keeps trying.";

 protected:
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace ub
