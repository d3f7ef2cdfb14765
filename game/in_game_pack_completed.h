#pragma once
// The cup and banner that pop in when the last shape of a pack is completed.
#include "platform/engine.h"

namespace ub {

class InGamePackCompleted : public Component {
 public:
  Ref<GameObject> cupRoot;
  Ref<GameObject> completedTextRoot;

  void ShowPackCompleted(float duration);
};

}  // namespace ub
