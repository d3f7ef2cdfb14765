/*
 * One phase value per frame serves all the parts, so they fade in step, each across its own
 * rangeAlpha; parts without a live graphic are skipped.
 */
#include "framework/blink_alpha_2d.h"

namespace ub {

void BlinkAlpha2D::Update() {
  const float p = phase.P(engine().time().time, f_blink);
  for (const RendererPart& part : rendererParts)
    if (Graphic* g = part.m_renderer.Get()) g->color.a = LerpFloat(part.rangeAlpha.x, part.rangeAlpha.y, p);
}

// The next Update writes over this alpha, so it lasts only while updates are not running.
void BlinkAlpha2D::ForceSetAlpha(float a) {
  for (const RendererPart& part : rendererParts)
    if (Graphic* g = part.m_renderer.Get()) g->color.a = a;
}

}  // namespace ub
