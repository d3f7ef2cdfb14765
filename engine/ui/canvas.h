#pragma once
// The root of a UI tree. Its rectangle covers the screen; with a scaler, the tree is laid
// out at a reference resolution and scaled to the screen.
#include "../component.h"
#include "../math.h"

namespace ub {

class Canvas : public Component {
 public:
  int sortingOrder = 0;  // canvases with a higher order draw above and get input first

  float scaleFactor() const { return scaleFactor_; }
  // Lays the root out for the screen; called on creation and whenever the screen changes.
  void Fit();
  // Screen pixels to canvas units and back (canvas units: the root's local space).
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

 protected:
  void Awake() override;
  void OnEnable() override { Fit(); }
  void OnDestroy() override;

 private:
  float scaleFactor_ = 1;
};

// Scales a canvas so that a reference resolution fits the screen, matching width (0),
// height (1) or a blend between them, in log space as screens of other shapes expect.
// Portrait layouts match the width by default: taller phones get more height, never a
// narrower canvas that cuts off the sides.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0;
  // Keeps the whole reference area on screen: on a screen wider than the reference the
  // height is matched instead and the canvas stays the reference width, centred, with
  // bars at the sides. A taller screen still gets more height.
  bool keepWhole = false;

  float ScaleFor(Int2 screen) const;
  // The canvas's size in its own units on that screen.
  Vec2 CanvasSizeFor(Int2 screen, float scale) const;

 protected:
  void Awake() override;
};

}  // namespace ub
