#pragma once
// Our own ad network for the desktop and the tests: it really shows its ads (see
// ad_network_views.h) and sends the notifications a real network sends, in the orders
// real ones send them. Its time is the engine's clock, so on the headless device it
// follows the manual clock and every run repeats exactly; a video counts down only while
// the app is in the foreground.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "services/ad_network_config.h"
#include "services/ad_network_views.h"

namespace ub {

class Engine;

class LocalAdNetwork : public AdsSdk {
 public:
  enum class Showing { None, Interstitial, RewardedVideo };
  static constexpr int kNoFill = 509;
  static constexpr int kNotInitialised = 508;
  static constexpr int kShowFailed = 520;
  static constexpr int kAlreadyShowing = 1023;

  LocalAdNetwork(Engine& engine, AdNetworkConfig config = {});
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  const AdNetworkConfig& config() const { return config_; }
  void SetConfig(const AdNetworkConfig& config);
  // Every load fills (on) or none does (off), whatever the fill rate says.
  void SetFill(bool on) { fill_ = on; }

  Showing showing() const { return showing_; }
  // Seconds left of the video on screen; 0 once it has played to the end.
  double videoSecondsLeft() const { return videoLeft_; }
  bool videoWatched() const { return showing_ == Showing::RewardedVideo && videoLeft_ <= 0; }
  // As the player tapping the close button; false when nothing shows.
  bool Close();

  // Once a frame, by its component: loads, the countdown and the notifications due.
  void Tick();

  // --- AdsSdk ---
  void ValidateIntegration() override;
  std::string PluginVersion() const override { return "local-1.0"; }
  void Init(const std::string& appKey) override;
  void OnApplicationPause(bool paused) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interReady_; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return videoReady_; }
  void ShowRewardedVideo() override;
  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DestroyBanner() override;
  float BannerHeightPixels() const override;
  bool IsBannerShowing() const override { return banner_ == Load::Ready; }
  bool IsShowingFullScreen() const override { return showing_ != Showing::None; }

 private:
  enum class Load { None, Loading, Ready };
  // A notification goes out at the next frame, never inside the call that causes it.
  void Post(std::function<void()> notice) { notices_.push_back(std::move(notice)); }
  bool Fills();
  double Now() const;
  void StartVideoLoad(double after);
  void ShowPanel();
  void CloseFullScreen(bool byPlayer);

  Engine& engine_;
  AdNetworkConfig config_;
  std::mt19937_64 random_;
  std::optional<bool> fill_;
  AdNetworkViews views_;
  std::vector<std::function<void()>> notices_;
  bool initialised_ = false;
  bool paused_ = false;

  bool interLoading_ = false;
  double interLoadedAt_ = 0;
  bool interReady_ = false;

  bool videoLoading_ = false;
  double videoLoadedAt_ = 0;
  bool videoReady_ = false;
  double videoLeft_ = 0;
  std::vector<double> rewardsDue_;  // after-close rewards, at these times

  Load banner_ = Load::None;
  double bannerLoadedAt_ = 0;

  Showing showing_ = Showing::None;
  AdPlacement placement_{"DefaultRewardedVideo", "Coins", 1};
};

}  // namespace ub
