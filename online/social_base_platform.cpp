/*
 * Carries out the store-page and game-service actions for both platforms. Store pages take one
 * path: an address is built from a setting and an id, and OpenAddress opens it only if it passes
 * the check. The iOS half signs in on demand, so a leaderboard or score call made before
 * authSuccessful is set goes through StartAuth and is repeated from its success callback.
 */
#include "online/social_base_platform.h"

#include "online/store_address.h"

namespace ub {

bool SocialBasePlatform::OpenAddress(const std::optional<std::string>& url, const std::string& what) {
  // A missing address and a malformed one are refused alike. The text in what serves the log only,
  // and a false result can also come from OpenUrl itself.
  if (!url || !IsWebAddress(*url)) {
    Log::Error("Social: not opening " + what + ": its address is not a plain web address");
    return false;
  }
  return engine().device().OpenUrl(*url);
}

// --- Android ---

void SocialAndroid::Authenticate() {
  if (Authenticated() || mAuthenticating) {
    Log::Info("Ignoring repeated call to Authenticate().");
    return;
  }
}

void SocialAndroid::ShowLeaderboardUI() {
  if (Authenticated()) gameService->ShowLeaderboardUI();
}

void SocialAndroid::PostScore(int pScore) {
  if (Authenticated() && pScore > mHighestPostedScore) {
    mHighestPostedScore = pScore;
    return;
  }
  Log::Error("SocialAndroid: score not reported: authenticated " + std::string(Authenticated() ? "true" : "false") +
             ", score " + std::to_string(pScore) + ", highest posted " + std::to_string(mHighestPostedScore));
}

void SocialAndroid::RateApp() { OpenAddress(StorePageAddress(storeDetailsAddress, engine().device().PackageId()), "the store page"); }

std::string SocialAndroid::AppUrl() {
  // Empty when the package id or the configured base gives no valid address, so callers must allow
  // for an empty text.
  return StorePageAddress(storeDetailsAddress, engine().device().PackageId()).value_or("");
}

void SocialAndroid::OpenApp(const std::string& appId) {
  OpenAddress(StorePageAddress(storeDetailsAddress, appId), "the store page of another app");
}

// --- iOS ---

void SocialiOS::StartAuth(std::function<void()> onSuccess, std::function<void()> onError) {
  // With no game service neither callback is called.
  if (!gameService) return;
  Ref<SocialiOS> self(this);
  gameService->Authenticate([self, onSuccess, onError](bool success) {
    // The answer may come after the component is gone, so it is looked up through the Ref; if it
    // is gone, the callbacks are skipped too.
    SocialiOS* me = self.Get();
    if (!me) return;
    // The listeners hear the result before onSuccess or onError runs.
    me->FirstAuthFinish(success);
    me->authSuccessful = true;
    if (success) {
      Log::Info("success");
      // The flag has to be set by now: a repeated leaderboard or score call tests it and would
      // otherwise start another sign-in.
      if (onSuccess) onSuccess();
      Log::Info("Social_iOS: username = " + me->gameService->LocalUserName());
    } else {
      if (onError) onError();
      Log::Info("unsuccessful");
    }
  });
}

void SocialiOS::ShowLeaderboardUI() {
  if (authSuccessful) {
    if (gameService) gameService->ShowLeaderboardUI();
    return;
  }
  Ref<SocialiOS> self(this);
  // No error callback is given, so the leaderboard is simply not shown when the sign-in fails.
  StartAuth([self] { if (SocialiOS* me = self.Get()) me->ShowLeaderboardUI(); }, nullptr);
}

void SocialiOS::PostScore(int pScore) {
  if (authSuccessful) {
    if (gameService)
      gameService->ReportScore(pScore, leaderboardID, [](bool ok) {
        if (ok) Log::Info("Successfully uploaded");
      });
    return;
  }
  Ref<SocialiOS> self(this);
  // The score travels in the callback, so the value first asked for is the one sent after the
  // sign-in.
  StartAuth([self, pScore] { if (SocialiOS* me = self.Get()) me->PostScore(pScore); }, nullptr);
}

void SocialiOS::RateApp() { OpenAddress(NumericStorePageAddress(storePageAddress, APP_ID), "the store page"); }

std::string SocialiOS::AppUrl() { return NumericStorePageAddress(storePageAddress, APP_ID).value_or(""); }

void SocialiOS::OpenApp(const std::string& appId) {
  // Here appId must be digits only, whereas the Android half expects a dotted package name.
  OpenAddress(NumericStorePageAddress(storePageAddress, appId), "the store page of another app");
}

}  // namespace ub
