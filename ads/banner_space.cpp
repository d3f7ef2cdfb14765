/*
 * Checks the banner's height every frame and lays the element out again only when the resulting
 * inset has changed.
 */
#include "ads/banner_space.h"

#include "ads/ads_controller.h"
#include "platform/ui.h"

namespace ub {

void BannerSpace::Fit() {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  const float inset = AdsController::BannerHeightPixels() / scale;
  if (inset == inset_) return;
  inset_ = inset;
  RectTransform& rt = rectTransform();
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot({0.5f, 0.5f});
  // With a 150-pixel banner at scale 3 the inset is 50: the height shrinks by 50 and the centre
  // rises by 25, so the top edge stays put.
  rt.SetSizeDelta({0, -inset});
  rt.SetAnchoredPosition({0, inset / 2});
}

}  // namespace ub
