#pragma once
// The one entry point for sharing the app, rating it, the app's social page, other apps'
// store pages and the platform game service. Every action is fire and forget.
#include <functional>
#include <string>

#include "online/social_base_platform.h"
#include "platform/social_sdk.h"

namespace ub {

class SocialManager : public SingleInstance<SocialManager> {
 public:
  // Set once Auth has asked the platform half to sign in, for the rest of the process.
  static inline bool authenticated = false;

  // Wired by the scene.
  Ref<SocialAndroid> socialAndroid;
  Ref<SocialiOS> socialiOS;
  SocialSdk* socialSdk = nullptr;
  std::string likeUsAddress = "https://www.facebook.com/unbrokengame";
  // The analytics of share and rate sit in a layer beside this one, so they are handed in.
  std::function<void()> logShare;
  std::function<void()> logRate;

  SocialBasePlatform* socialPlatform() const { return socialAndroid.Get(); }

  void Auth();
  void AddFirstAuthResultListener(const void* key, std::function<void(bool)> callback);
  void RemoveFirstAuthResultListener(const void* key);
  void ShareGame();
  void PostScore(int) {}
  void RateApp();
  void OpenApp(const std::string& appId);
  void LikeUs();

 protected:
  void Awake() override { ClaimInstance(true); }
  void Start() override;
};

}  // namespace ub
