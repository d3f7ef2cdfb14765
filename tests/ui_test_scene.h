#pragma once
// A canvas the size of the headless screen (scale 1, so canvas units are pixels with the
// origin at the screen centre) and helpers to hang rectangles on it.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/world.h"

namespace ub::test {

inline Canvas& MakeCanvas(World& w, const std::string& name = "canvas", int sortingOrder = 0) {
  GameObject& root = w.UIObject(name);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// A centred rectangle at `position` (canvas units from the parent's centre).
inline Image& MakeImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& o = parent.AddChild(name);
  RectTransform& rt = *o.rectTransform();
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return o.AddComponent<Image>();
}

// The screen point of the canvas centre plus an offset.
inline Vec2 Screen(const World& w, Vec2 offset = {}) {
  return Vec2{w.device.ScreenSize().x / 2.f, w.device.ScreenSize().y / 2.f} + offset;
}

}  // namespace ub::test
