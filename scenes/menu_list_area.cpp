#include "scenes/menu_parts.h"

namespace ub {

ListArea AddListArea(GameObject& panel, float top, float bottom) {
  GameObject& viewport = panel.AddChild("Viewport");
  RectTransform& view = *viewport.rectTransform();
  view.Stretch();
  view.SetPivot({0.5f, 1});
  view.SetSizeDelta({0, -(top + bottom)});
  view.SetAnchoredPosition({0, -top});
  GameObject& content = viewport.AddChild("Content");
  RectTransform& rt = *content.rectTransform();
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  return {viewport, content};
}

}  // namespace ub
