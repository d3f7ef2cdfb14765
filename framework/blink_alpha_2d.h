#pragma once
// Breathing transparency: each part's alpha follows a slow sine between its range.
#include <vector>

#include "framework/sine_phase.h"
#include "platform/ui.h"

namespace ub {

struct RendererPart {
  Ref<Graphic> m_renderer;
  Vec2 rangeAlpha{0, 1};  // min, max
};

class BlinkAlpha2D : public Component {
 public:
  std::vector<RendererPart> rendererParts;
  float f_blink = 1;
  SinePhase phase;

  void ForceSetAlpha(float a);

 protected:
  void Start() override { phase.Start(engine().random()); }
  void Update() override;
};

}  // namespace ub
