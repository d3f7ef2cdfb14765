#pragma once
// A full-screen overlay that hides scene changes, and the game's image fade.
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ub {

class BaseFadeLoad : public Component {
 public:
  virtual void FadeIn(float duration) { (void)duration; }   // to opaque
  virtual void FadeOut(float duration) { (void)duration; }  // back to clear
  // Ends a running fade at once at its end value.
  virtual void CompleteTween() {}
};

// Fades `fog`, an image drawn above every scene. While the fog is shown it takes every
// pointer press, so nothing of a scene that is going away can be tapped.
class FadeLoad : public BaseFadeLoad {
 public:
  Ref<Image> fog;
  TweenRef tween;  // the last fade-in

  void FadeIn(float duration) override;
  void FadeOut(float duration) override;
  void CompleteTween() override;
  static void SetAlpha(Image& image, float alpha);

 private:
  TweenRef fadeOut_;
};

}  // namespace ub
