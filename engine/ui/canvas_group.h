#pragma once
// Settings for a whole subtree: its alpha, whether it can be used, and whether it takes
// pointer hits (a group that does not lets them through to what lies below).
#include <optional>

#include "../component.h"
#include "../transform.h"

namespace ub {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// The combined settings of the groups above an object (its own included).
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Screen-pixel rectangle the masks above leave visible (none: the whole screen). Set by
  // the walk of the UI tree, not by groups.
  std::optional<Rect> clip;

  void Apply(const CanvasGroup& g) {
    alpha *= g.alpha;
    interactable = interactable && g.interactable;
    blocksRaycasts = blocksRaycasts && g.blocksRaycasts;
  }
};
GroupState GroupStateOf(const class GameObject& object);

}  // namespace ub
