/*
 * Forwards ad requests to the mediation component behind the single instance. Interstitial and
 * banner calls pass CanControlAds first, while rewarded calls need only the instance, so they keep
 * working with ads switched off. Calls without a target do nothing, or give a refusal or zero
 * where an answer is due.
 */
#include "ads/ads_controller.h"

#include "ads/ads_mediation_adrix.h"

namespace ub {

void AdsController::InitMediation() {
  if (!IsExist()) return;
  // Another kind of mediation, or none, makes the cast null and needs no set-up here.
  if (auto* adrix = dynamic_cast<AdsMediationAdrix*>(mediation())) adrix->InitAdrixMediation();
}

void AdsController::LoadInterstitialAds() {
  if (CanControlAds() && mediation()) mediation()->StartLoadInterstitial();
}

void AdsController::ShowInterstitialAds() {
  if (CanControlAds() && mediation()) mediation()->ShowInterstitialAds();
}

void AdsController::ShowInterstitialAdsCheckTime() {
  if (CanControlAds() && mediation()) {
    mediation()->ShowInterstitialAdsCheckTime();
    return;
  }
  Log::Error("AdsController: Interstitial not shown by No Ads or null data");
  // With a mediation present, this line is reached only when isNoAds is on.
  if (IsExist() && mediation()) mediation()->LogShowInterFail(EventInterFail::Unknow);
}

bool AdsController::IsRewardedVideoAvailable() { return IsExist() && Instance()->IsRewardedVideoAdsAvailable(); }

bool AdsController::IsRewardedVideoAdsAvailable() const {
  AdsMediationBase* m = adsMediation.Get();
  return m && m->IsRewardedVideoAdsAvailable();
}

void AdsController::LoadRewardedVideoAds() {
  if (IsExist() && mediation()) mediation()->LoadRewardedVideoAds();
}

void AdsController::PlayRewardedVideoAds(std::function<void(bool)> callback) {
  if (IsExist() && mediation()) {
    mediation()->PlayRewardedVideoAds(std::move(callback));
    return;
  }
  // Reached only when the callback was not handed on, so it cannot be answered twice.
  if (callback) callback(false);
}

void AdsController::AllowLoadBanner() {
  if (CanControlAds() && mediation()) mediation()->AllowLoadBanner();
}

float AdsController::BannerHeightPixels() {
  return CanControlAds() && mediation() ? mediation()->BannerHeightPixels() : 0;
}

}  // namespace ub
