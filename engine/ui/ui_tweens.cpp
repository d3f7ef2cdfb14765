/*
 * Starts tweens that write straight into a graphic's colour or a canvas group's alpha, running
 * from the present value to the one asked for. The component's own address is registered as the
 * tween's target, and KillTweens passes that same address to reach them.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "platform/tween.h"

namespace ub {

TweenRef DoFade(Graphic& g, float alpha, float duration) {
  return g.engine().tweens().FromCurrent(
      g.gameObject(), &g, duration, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, alpha);
}

TweenRef DoFade(CanvasGroup& group, float alpha, float duration) {
  return group.engine().tweens().FromCurrent(
      group.gameObject(), &group, duration, [&group] { return group.alpha; },
      [&group](float a) { group.alpha = a; }, alpha);
}

TweenRef DoColor(Graphic& g, Color to, float duration) {
  return g.engine().tweens().FromCurrent(
      g.gameObject(), &g, duration, [&g] { return g.color; }, [&g](Color c) { g.color = c; }, to);
}

int KillTweens(const Component& target, bool complete) {
  return target.engine().tweens().Kill(&target, complete);
}

}  // namespace ub
