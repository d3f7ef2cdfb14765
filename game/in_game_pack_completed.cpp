/*
 * Pops in the cup and banner together: the cup grows evenly, the banner only in height. Both start
 * at 0.01, so neither appears full size before the tween's first step.
 */
#include "game/in_game_pack_completed.h"

#include "platform/tween.h"

namespace ub {

void InGamePackCompleted::ShowPackCompleted(float duration) {
  gameObject().SetActive(true);
  if (GameObject* cup = cupRoot.Get()) cup->transform().SetLocalScale(0.01f);
  if (GameObject* banner = completedTextRoot.Get()) banner->transform().SetLocalScale({1, 0.01f, 1});
  DoValue(gameObject(), 0, 1, duration, [cup = cupRoot, banner = completedTextRoot](float f) {
    if (GameObject* c = cup.Get()) c->transform().SetLocalScale(f);
    if (GameObject* b = banner.Get()) b->transform().SetLocalScale({1, f, 1});
  }).SetEase(Ease::OutBack);
}

}  // namespace ub
