/*
 * Builds the ad objects in the engine's persistent scene: the controller on one object and, on its
 * child, the mediation with its banner, inter and rewarded video parts. They are created and wired
 * to each other between BeginBuild and EndBuild.
 */
#include "scenes/ads_objects.h"

#include "ads/ads_controller.h"
#include "ads/ads_mediation_adrix.h"
#include "platform/engine.h"

namespace ub {

AdsController& CreateAdsObjects(Engine& engine, AdsSdk* sdk) {
  engine.BeginBuild();
  GameObject& object = engine.CreateObject("AdsController", &engine.persistentScene());
  AdsController& controller = object.AddComponent<AdsController>();
  GameObject& mediationObject = object.AddChild("AdsMediationAdrix");
  AdrixBannerController& banner = mediationObject.AddComponent<AdrixBannerController>();
  AdrixInterController& inter = mediationObject.AddComponent<AdrixInterController>();
  AdrixRewardedVideoController& video = mediationObject.AddComponent<AdrixRewardedVideoController>();
  AdsMediationAdrix& mediation = mediationObject.AddComponent<AdsMediationAdrix>();
  // All four components share the caller's one pointer, which must stay valid for as long as they
  // use it.
  banner.sdk = inter.sdk = video.sdk = mediation.sdk = sdk;
  mediation.androidAppKey = "unbroken-android";
  mediation.iosAppKey = "unbroken-ios";
  mediation.banner = banner;
  mediation.inter = inter;
  mediation.rewardedVideo = video;
  controller.adsMediation = Ref<AdsMediationBase>(&mediation);
  engine.EndBuild();
  return controller;
}

}  // namespace ub
