#pragma once
// Lays the content's children of a one-axis scroll view out as a row (or column) of cells
// of the controller's cell size, with the anchors and pivots that the controller's cell
// arithmetic expects. Space the viewport leaves over is split before the first cell and
// after the last, so that every cell can stand at the same place in the view.
#include <vector>

#include "framework/scroll_rect_controller.h"
#include "platform/engine.h"

namespace ub {

class ScrollRectEditorSupport : public Component {
 public:
  std::vector<Ref<GameObject>> listChild;  // the content's children, in order, as last loaded
  Vec2 childPivot{0.5f, 0.5f};

  ScrollRectExtend* scrollRect();
  ScrollRectController* controller();

  void SetupAll(bool resetContentPos);
  void SetupFitchChildSize(Vec2 size);  // every child gets this size
  void LoadChildPointer();
  void SetupAnchorPivot();
  void Reposition(bool resetContentPos);
  GameObject* GetChild(int index) const;  // none past the end
  GameObject* GetCurrentSelectedChild();
  bool IsHorizontal();
  static void SetRectTransformAnchorPivot(RectTransform& rt, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot);

 private:
  Ref<ScrollRectExtend> _scrollRect;
  Ref<ScrollRectController> _controller;
};

}  // namespace ub
