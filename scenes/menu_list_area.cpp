/*
 * Builds a clipped scroll view under a panel, with a content object that starts at no height, so
 * the caller has to size it for its items.
 */
#include "scenes/menu_parts.h"

namespace ub {

ListArea AddListArea(GameObject& panel, float top, float bottom) {
  GameObject& viewport = panel.AddChild("Viewport");
  RectTransform& view = *viewport.rectTransform();
  view.Stretch();
  view.SetPivot({0.5f, 1});
  // With the pivot at the top, margins of 230 and 0 take 230 off the height and move the view down
  // by 230, so its lower edge stays on the panel's.
  view.SetSizeDelta({0, -(top + bottom)});
  view.SetAnchoredPosition({0, -top});
  GameObject& content = viewport.AddChild("Content");
  RectTransform& rt = *content.rectTransform();
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  viewport.AddComponent<RectMask2D>();
  // The viewport takes drags anywhere in it, also between the cells.
  Image& catcher = viewport.AddComponent<Image>();
  catcher.color = Color{0, 0, 0, 0};
  ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  scroll.vertical = true;
  return {viewport, content, scroll};
}

}  // namespace ub
