/*
 * Sizes and places a canvas root so that it covers the screen at a chosen scale. Fit takes the
 * scale from a CanvasScaler on the same object, or 1 without one, and derives the root's size from
 * it. It runs on enable, on each screen resize and when a scaler awakes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace ub {

void Canvas::Awake() { engine().OnScreenResized.Add(*this, &Canvas::Fit); }

// Pairs with the Add in Awake, so the engine does not keep a listener for a destroyed canvas.
void Canvas::OnDestroy() { engine().OnScreenResized.Remove(*this, &Canvas::Fit); }

void Canvas::Fit() {
  RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  Int2 screen = engine().screenSize();
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFor(screen) : 1.f;
  // Written as a negated test so that NaN is caught along with zero and negatives, as the scale is
  // a divisor below.
  if (!(scaleFactor_ > 0)) scaleFactor_ = 1;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 1080x1920 screen at scale 1.5 gives a 720x1280 canvas. With the pivot in the middle, the
  // position at half the screen centres it.
  rt->SetSizeDelta(scaler ? scaler->CanvasSizeFor(screen, scaleFactor_)
                          : Vec2{screen.x / scaleFactor_, screen.y / scaleFactor_});
  rt->SetLocalRotation(0);
  rt->SetLocalScale(scaleFactor_);
  rt->SetLocalPosition({screen.x / 2.f, screen.y / 2.f, 0});
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return transform().InverseTransformPoint(screen); }

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return transform().TransformPoint(canvas); }

float CanvasScaler::ScaleFor(Int2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (keepWhole) {
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    // The smaller ratio keeps both sides on screen: 1600x1280 against 720x1280 gives min(2.22, 1)
    // = 1.
    return std::min(byWidth, byHeight);
  }
  float logW = std::log2(screen.x / referenceResolution.x);
  float logH = std::log2(screen.y / referenceResolution.y);
  // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
  // match 0.5 give 1, where a plain average would give 1.25.
  return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

Vec2 CanvasScaler::CanvasSizeFor(Int2 screen, float scale) const {
  Vec2 size{screen.x / scale, screen.y / scale};
  if (keepWhole && size.x > referenceResolution.x) size.x = referenceResolution.x;
  return size;
}

// Fits again because the canvas may have been laid out before this scaler was there.
void CanvasScaler::Awake() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace ub
