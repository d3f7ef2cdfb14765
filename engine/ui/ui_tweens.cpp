#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "platform/tween.h"

namespace ub {

TweenRef DoFade(Graphic& g, float alpha, float duration) {
  auto from = std::make_shared<float>();
  return g.engine().tweens().Add(
      g.gameObject(), &g, duration, [&g, from] { *from = g.color.a; },
      [&g, from, alpha](float e) { g.color.a = *from + (alpha - *from) * e; });
}

TweenRef DoFade(CanvasGroup& group, float alpha, float duration) {
  auto from = std::make_shared<float>();
  return group.engine().tweens().Add(
      group.gameObject(), &group, duration, [&group, from] { *from = group.alpha; },
      [&group, from, alpha](float e) { group.alpha = *from + (alpha - *from) * e; });
}

TweenRef DoColor(Graphic& g, Color to, float duration) {
  auto from = std::make_shared<Color>();
  return g.engine().tweens().Add(
      g.gameObject(), &g, duration, [&g, from] { *from = g.color; },
      [&g, from, to](float e) { g.color = Color::Lerp(*from, to, e); });
}

int KillTweens(const Component& target, bool complete) {
  return target.engine().tweens().Kill(&target, complete);
}

}  // namespace ub
