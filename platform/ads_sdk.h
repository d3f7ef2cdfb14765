#pragma once
// The ad network as the game sees it: start-up, interstitials, rewarded videos and a
// banner, and the notifications a network sends about them. Every notification arrives
// later, on the main thread, never inside the call that caused it; their order is the
// network's own (a reward may come before or after the close of its video).
#include <memory>
#include <string>

#include "../engine/listeners.h"

namespace ub {

struct AdError {
  int code = 0;
  std::string description;
};

// What a rewarded video pays, as the network configures its placement.
struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

enum class BannerSize { Standard };  // the network's standard strip
enum class BannerPosition { Bottom, Top };

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  // --- Start-up ---
  virtual void ValidateIntegration() = 0;  // writes what it finds to the log
  virtual std::string PluginVersion() const = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  // --- Interstitial ---
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // --- Rewarded video: the network loads them itself and says when one is available ---
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  // --- Banner ---
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DestroyBanner() = 0;
  // The height of the network's standard banner at the bottom of the screen, in screen
  // pixels: the room a screen keeps free for it.
  virtual float BannerHeightPixels() const = 0;
  virtual bool IsBannerShowing() const = 0;

  // Whether a full-screen ad (interstitial or video) is on screen or about to be.
  virtual bool IsShowingFullScreen() const = 0;

  // --- Notifications ---
  Listeners<> OnInterstitialAdReady;
  Listeners<AdError> OnInterstitialAdLoadFailed;
  Listeners<> OnInterstitialAdOpened;
  Listeners<> OnInterstitialAdShowSucceeded;
  Listeners<AdError> OnInterstitialAdShowFailed;
  Listeners<> OnInterstitialAdClicked;
  Listeners<> OnInterstitialAdClosed;

  Listeners<bool> OnRewardedVideoAvailabilityChanged;
  Listeners<> OnRewardedVideoAdOpened;
  Listeners<> OnRewardedVideoAdStarted;
  Listeners<> OnRewardedVideoAdEnded;
  Listeners<AdPlacement> OnRewardedVideoAdRewarded;
  Listeners<AdError> OnRewardedVideoAdShowFailed;
  Listeners<AdPlacement> OnRewardedVideoAdClicked;
  Listeners<> OnRewardedVideoAdClosed;

  Listeners<> OnBannerAdLoaded;
  Listeners<AdError> OnBannerAdLoadFailed;
  Listeners<> OnBannerAdClicked;
  Listeners<> OnBannerAdScreenPresented;
  Listeners<> OnBannerAdScreenDismissed;
  Listeners<> OnBannerAdLeftApplication;

  // Expires when the network goes.
  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// How a component holds the network the scene wires into it: a network that has gone
// (at the end of a run, before the components) reads as none, so it is left alone.
class AdsSdkLink {
 public:
  AdsSdkLink() = default;
  AdsSdkLink(AdsSdk* sdk) : sdk_(sdk), life_(sdk ? sdk->LifeToken() : std::weak_ptr<const void>()) {}
  AdsSdk* get() const { return sdk_ && !life_.expired() ? sdk_ : nullptr; }
  AdsSdk* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  AdsSdk* sdk_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace ub
