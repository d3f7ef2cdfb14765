/*
 * Drives one bottom banner through the sdk link: a load request starts a routine that polls the
 * ads data frame by frame until banners are allowed, then asks the network for one. The answer
 * comes back through notices subscribed while the component is enabled, and success or failure is
 * passed on to analytics. With no sdk linked, nothing is asked for and nothing is subscribed.
 */
#include "ads/adrix_banner_controller.h"

#include "ads/ads_data_loader.h"
#include "analytics/analytics_utils.h"

namespace ub {

AdsDataLoader* AdrixBannerController::adsData() const { return AdsDataLoader::Instance(); }

void AdrixBannerController::LoadBanner() { StartRoutine(DoLoadBanner()); }

// Polls with no time limit, so a loader that appears late, or a version allowed later, still leads
// to a banner. Both conditions are read afresh on each pass, the null test first.
Routine AdrixBannerController::DoLoadBanner() {
  while (!adsData() || !adsData()->VersionAllowBanner()) co_await NextFrame();
  co_await NextFrame();
  // Tested here and not in LoadBanner, because many frames may pass between the request and this
  // line.
  if (sdk) sdk->LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
}

void AdrixBannerController::DestroyBanner() {
  if (sdk) sdk->DestroyBanner();
}

void AdrixBannerController::OnEnable() {
  if (!sdk) return;
  // Each Add has a Remove with the same object and method in OnDisable. A notice added to one list
  // must go into the other, or it stays subscribed after disabling.
  sdk->OnBannerAdLoaded.Add(*this, &AdrixBannerController::OnBannerAdLoaded);
  sdk->OnBannerAdLoadFailed.Add(*this, &AdrixBannerController::OnBannerAdLoadFailed);
  sdk->OnBannerAdClicked.Add(*this, &AdrixBannerController::OnBannerAdClicked);
  sdk->OnBannerAdScreenPresented.Add(*this, &AdrixBannerController::OnBannerAdScreenPresented);
  sdk->OnBannerAdScreenDismissed.Add(*this, &AdrixBannerController::OnBannerAdScreenDismissed);
  sdk->OnBannerAdLeftApplication.Add(*this, &AdrixBannerController::OnBannerAdLeftApplication);
}

void AdrixBannerController::OnDisable() {
  if (!sdk) return;
  sdk->OnBannerAdLoaded.Remove(*this, &AdrixBannerController::OnBannerAdLoaded);
  sdk->OnBannerAdLoadFailed.Remove(*this, &AdrixBannerController::OnBannerAdLoadFailed);
  sdk->OnBannerAdClicked.Remove(*this, &AdrixBannerController::OnBannerAdClicked);
  sdk->OnBannerAdScreenPresented.Remove(*this, &AdrixBannerController::OnBannerAdScreenPresented);
  sdk->OnBannerAdScreenDismissed.Remove(*this, &AdrixBannerController::OnBannerAdScreenDismissed);
  sdk->OnBannerAdLeftApplication.Remove(*this, &AdrixBannerController::OnBannerAdLeftApplication);
}

void AdrixBannerController::OnBannerAdLoaded() {
  Log::Error("AdrixBannerController: banner loaded");
  AnalyticsUtils::LogEvent(Event::ShowBannerOk);
}

void AdrixBannerController::OnBannerAdLoadFailed(AdError error) {
  Log::Error("AdrixBannerController: banner load failed " + std::to_string(error.code) + " " + error.description);
  // A failed load is only reported; another try needs a new LoadBanner call.
  AnalyticsUtils::LogEvent(Event::ShowBannerFail);
}

void AdrixBannerController::OnBannerAdClicked() { Log::Error("AdrixBannerController: banner clicked"); }
void AdrixBannerController::OnBannerAdScreenPresented() { Log::Error("AdrixBannerController: screen presented"); }
void AdrixBannerController::OnBannerAdScreenDismissed() { Log::Error("AdrixBannerController: screen dismissed"); }
void AdrixBannerController::OnBannerAdLeftApplication() { Log::Error("AdrixBannerController: left the app"); }

}  // namespace ub
