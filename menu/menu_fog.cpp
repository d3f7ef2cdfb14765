#include "menu/menu_fog.h"

#include "platform/tween.h"

namespace ub {

void MenuFog::Fade(std::function<void()> callback, float durationIn, float durationOut) {
  Image* image = fog.Get();
  if (!image) {
    if (callback) callback();
    return;
  }
  // A new fade takes over from wherever a running one has brought the fog.
  KillTweens(*image);
  image->gameObject().SetActive(true);
  Ref<MenuFog> self(this);
  DoFade(*image, 1, durationIn).SetEase(Ease::InQuad).OnComplete([self, callback, durationOut] {
    MenuFog* me = self.Get();
    if (!me) return;
    if (Image* f = me->fog.Get()) {
      DoFade(*f, 0, durationOut).SetEase(Ease::InQuad).OnComplete([self] {
        if (MenuFog* m = self.Get()) m->OnFadedOut();
      });
    }
    if (callback) callback();
  });
}

void MenuFog::OnFadedOut() {
  if (Image* image = fog.Get()) image->gameObject().SetActive(false);
}

}  // namespace ub
