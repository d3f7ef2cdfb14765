/*
 * Advances a looping clock each frame and draws the pulse from it.
 */
#include "menu/menu_shape_play_btn.h"

#include "framework/lerp_utils.h"

namespace ub {

void MenuShapePlayBtn::Update() {
  UpdateTime();
  UpdateZoom(duration > 0 ? time / duration : 0);
}

void MenuShapePlayBtn::UpdateTime() {
  time += engine().time().deltaTime;
  // Keeps the overshoot: with a period of 1, a time of 1.02 becomes 0.02.
  if (time > duration) time -= duration;
}

void MenuShapePlayBtn::UpdateZoom(float ratio) {
  Image* image = zoomEffect.Get();
  if (!image) return;
  image->transform().SetLocalScale(LerpUtils::Lerp(startZoom, endZoom, ratio, easyType));
  SetAlpha(*image, LerpUtils::Lerp(1, 0, ratio, easyType));
}

}  // namespace ub
