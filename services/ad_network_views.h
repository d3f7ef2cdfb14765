#pragma once
// What the local ad network draws: a banner strip at the bottom, a full-screen
// interstitial and a full-screen rewarded video with its countdown, each full-screen ad
// with a close button. Above every screen of the game, under the toasts.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ub {

inline constexpr const char* kAdNetworkRoot = "AdNetwork";
inline constexpr const char* kAdCloseButton = "AdCloseButton";
inline constexpr int kAdCanvasOrder = 20000;
// The standard banner: 50 of a 360-wide phone's 640, in the 720-wide reference canvas.
inline constexpr float kBannerHeightUnits = 100;

struct AdNetworkViews {
  Ref<GameObject> root;
  Ref<GameObject> banner;
  Ref<GameObject> interstitial;
  Ref<ub::Button> interstitialClose;
  Ref<GameObject> video;
  Ref<ub::Button> videoClose;
  Ref<ub::Text> videoCountdown;
  Ref<ub::Image> videoProgress;

  // Canvas units to screen pixels on the ads' canvas.
  float scaleFactor() const;
};

// In the persistent scene, everything hidden.
AdNetworkViews BuildAdNetworkViews(Engine& engine);
// The countdown and progress of a video with `left` of `length` seconds to go.
void ShowVideoProgress(const AdNetworkViews& views, double left, double length);

}  // namespace ub
