/*
 * Gives the social actions one interface whose defaults do nothing, and two halves that override
 * them. One half builds store addresses from package names, the other from numeric ids, and each
 * uses a GameService pointer that may be null. Sign-in results reach the listeners through
 * FirstAuthFinish.
 */
#pragma once
// The platform half of the social actions: the store pages and the platform game service.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/game_service.h"

namespace ub {

class SocialBasePlatform : public Component {
 public:
  // Told whether a sign-in succeeded. SocialiOS raises it for every answer StartAuth gets, so a
  // listener can be called more than once.
  Listeners<bool> OnFirstAuthResultListener;

  // The key identifies the callback, so removal needs the same pointer that was passed here.
  virtual void AddFirstAuthResultListener(const void* key, std::function<void(bool)> callback) {
    OnFirstAuthResultListener.Add(key, std::move(callback));
  }
  virtual void RemoveFirstAuthResultListener(const void* key) { OnFirstAuthResultListener.Remove(key); }
  virtual void Authenticate() {}
  virtual void ShowLeaderboardUI() {}
  virtual void PostScore(int) {}
  virtual void RateApp() {}
  virtual std::string AppUrl() { return ""; }
  virtual void OpenApp(const std::string&) {}
  void FirstAuthFinish(bool successful) { OnFirstAuthResultListener.Raise(successful); }

 protected:
  // Opens a checked web address through the engine; anything else is refused and logged.
  bool OpenAddress(const std::optional<std::string>& url, const std::string& what);
};

class SocialAndroid : public SocialBasePlatform {
 public:
  // Settings.
  GameService* gameService = nullptr;
  // The package id is appended as it stands, so this has to end where the id begins.
  std::string storeDetailsAddress = "https://play.google.com/store/apps/details?id=";

  bool Authenticating() const { return mAuthenticating; }
  // Asks the service each time instead of keeping a copy, and is false when there is no service.
  bool Authenticated() const { return gameService && gameService->LocalUserAuthenticated(); }
  int highestPostedScore() const { return mHighestPostedScore; }

  void Authenticate() override;
  void ShowLeaderboardUI() override;
  void PostScore(int pScore) override;
  void RateApp() override;
  std::string AppUrl() override;
  void OpenApp(const std::string& appId) override;

 private:
  bool mAuthenticating = false;
  int mHighestPostedScore = 0;
};

class SocialiOS : public SocialBasePlatform {
 public:
  // Settings.
  GameService* gameService = nullptr;
  // Must be 1 to 20 digits, otherwise no store address is built and AppUrl is empty.
  std::string APP_ID = "1000000000";
  std::string leaderboardID = "unbroken.score";
  std::string storePageAddress = "https://apps.apple.com/app/id";
  // Decides whether leaderboard and score calls go straight to the service or through StartAuth
  // first.
  bool authSuccessful = false;

  // Passes no callbacks, so the outcome is heard through the listener list alone.
  void Authenticate() override { StartAuth(nullptr, nullptr); }
  void ShowLeaderboardUI() override;
  void PostScore(int pScore) override;
  void RateApp() override;
  std::string AppUrl() override;
  void OpenApp(const std::string& appId) override;
  void StartAuth(std::function<void()> onSuccess, std::function<void()> onError);
};

}  // namespace ub
