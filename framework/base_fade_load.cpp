/*
 * Fades the fog by tweening its alpha, switching its object on before either fade and off when a
 * fade-out completes.
 */
#include "framework/base_fade_load.h"

namespace ub {

void FadeLoad::SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

void FadeLoad::CompleteTween() {
  if (tween.IsActive()) tween.Complete();
}

void FadeLoad::FadeIn(float duration) {
  CompleteTween();
  // A fade-out still running would deactivate the fog under the new fade-in.
  if (fadeOut_.IsActive()) fadeOut_.Kill();
  Image* image = fog.Get();
  if (!image) {
    Log::Error("FadeLoad: no fog is wired; the scene change shows unhidden");
    return;
  }
  image->gameObject().SetActive(true);
  SetAlpha(*image, 0);
  tween = DoFade(*image, 1, duration).SetEase(Ease::InQuad);
}

void FadeLoad::FadeOut(float duration) {
  // A fade-in still running would go on writing alpha against the fade-out, so it is ended before
  // alpha is set to 1.
  CompleteTween();
  Image* image = fog.Get();
  if (!image) return;
  image->gameObject().SetActive(true);
  SetAlpha(*image, 1);
  Ref<Image> fogRef = fog;
  fadeOut_ = DoFade(*image, 0, duration).SetEase(Ease::InQuad).OnComplete([fogRef] {
    if (Image* f = fogRef.Get()) f->gameObject().SetActive(false);
  });
}

}  // namespace ub
