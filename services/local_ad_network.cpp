/*
 * Plays the part of an ad network: loads take time and may not fill, ads appear on its own views,
 * and notifications follow. The load and show calls change state, set due times and queue notices;
 * Tick, run once a frame by a component on the network's canvas, completes the loads, counts the
 * video down and delivers the notices. showing_ allows one full-screen ad at a time, and both
 * kinds end in CloseFullScreen. Init has to come first, as it starts the first video load and
 * other loads are refused until then.
 */
#include "services/local_ad_network.h"

#include <algorithm>

#include "engine/log.h"

namespace ub {
namespace {

// A frame's share of a countdown: a long stall or a trip to the background does not
// play the video on by itself.
constexpr double kMaxVideoStep = 0.1;

// Ticks the network once a frame; it lives on the network's own canvas.
class AdNetworkDriver : public Component {
 public:
  LocalAdNetwork* network = nullptr;

 protected:
  void Update() override {
    if (network) network->Tick();
  }
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(Engine& engine, AdNetworkConfig config)
    : engine_(engine), config_(config), random_(uint64_t(config.seed)) {
  views_ = BuildAdNetworkViews(engine);
  views_.root->AddComponent<AdNetworkDriver>().network = this;
  static const char kClose = 0;
  for (Button* b : {views_.interstitialClose.Get(), views_.videoClose.Get()})
    b->OnClick.Add(*b, &kClose, [this] { Close(); });
}

LocalAdNetwork::~LocalAdNetwork() {
  if (GameObject* root = views_.root.Get()) {
    // Cleared before the destroy, so an Update that still arrives does not reach a network that is
    // gone.
    if (auto* driver = root->GetComponent<AdNetworkDriver>()) driver->network = nullptr;
    engine_.Destroy(*root);
  }
}

// Loads under way keep their due times. Seeding again restarts the random sequence, so the same
// loads after it fill the same way.
void LocalAdNetwork::SetConfig(const AdNetworkConfig& config) {
  config_ = config;
  random_.seed(uint64_t(config.seed));
}

double LocalAdNetwork::Now() const { return engine_.time().unscaledTime; }

// A forced answer draws no number, so the sequence does not move on. With a fillRate of 0.75, a
// draw of 0.6 fills and 0.8 does not.
bool LocalAdNetwork::Fills() {
  if (fill_) return *fill_;
  return std::uniform_real_distribution<double>(0, 1)(random_) < config_.fillRate;
}

void LocalAdNetwork::ValidateIntegration() { Log::Info("LocalAdNetwork: integration complete (local network)"); }

void LocalAdNetwork::Init(const std::string& appKey) {
  if (initialised_) return;
  initialised_ = true;
  Log::Info("LocalAdNetwork: initialised" + std::string(appKey.empty() ? " without an app key" : ""));
  StartVideoLoad(0);
}

void LocalAdNetwork::OnApplicationPause(bool paused) {
  paused_ = paused;
  if (paused && config_.closeOnPause && showing_ != Showing::None) CloseFullScreen(false);
}

void LocalAdNetwork::StartVideoLoad(double after) {
  videoLoading_ = true;
  videoReady_ = false;
  videoLoadedAt_ = Now() + after + config_.loadSeconds;
}

// --- Interstitial ---

void LocalAdNetwork::LoadInterstitial() {
  if (!initialised_) {
    Post([this] { OnInterstitialAdLoadFailed.Raise({kNotInitialised, "the network is not initialised"}); });
    return;
  }
  // A repeated request while loading or ready is ignored, with no notice.
  if (interLoading_ || interReady_) return;
  interLoading_ = true;
  interLoadedAt_ = Now() + config_.loadSeconds;
}

void LocalAdNetwork::ShowInterstitial() {
  AdError error;
  if (showing_ != Showing::None) error = {kAlreadyShowing, "another ad is showing"};
  else if (!interReady_) error = {kNoFill, "no interstitial is loaded"};
  else if (config_.showFails) error = {kShowFailed, "the interstitial could not start"};
  if (error.code) {
    Post([this, error] { OnInterstitialAdShowFailed.Raise(error); });
    return;
  }
  // One load serves one show, so the next needs another LoadInterstitial. A failed show returns
  // above and leaves the ad ready.
  interReady_ = false;
  showing_ = Showing::Interstitial;
  ShowPanel();
  Post([this] {
    OnInterstitialAdOpened.Raise();
    OnInterstitialAdShowSucceeded.Raise();
  });
}

// --- Rewarded video ---

void LocalAdNetwork::ShowRewardedVideo() {
  AdError error;
  if (showing_ != Showing::None) error = {kAlreadyShowing, "another ad is showing"};
  else if (!videoReady_) error = {kNoFill, "no video is loaded"};
  else if (config_.showFails) error = {kShowFailed, "the video could not start"};
  if (error.code) {
    Post([this, error] { OnRewardedVideoAdShowFailed.Raise(error); });
    return;
  }
  videoReady_ = false;
  showing_ = Showing::RewardedVideo;
  // At 0 the video would count as watched at once, and Tick, which counts down only above 0, would
  // never announce its end.
  videoLeft_ = std::max(config_.videoSeconds, 1e-3);  // even a zero-length video ends once
  ShowPanel();
  Post([this] {
    OnRewardedVideoAvailabilityChanged.Raise(false);
    OnRewardedVideoAdOpened.Raise();
    OnRewardedVideoAdStarted.Raise();
  });
}

// --- Banner ---

void LocalAdNetwork::LoadBanner(BannerSize, BannerPosition) {
  if (!initialised_) {
    Post([this] { OnBannerAdLoadFailed.Raise({kNotInitialised, "the network is not initialised"}); });
    return;
  }
  if (banner_ != Load::None) return;
  banner_ = Load::Loading;
  bannerLoadedAt_ = Now() + config_.loadSeconds;
}

void LocalAdNetwork::DestroyBanner() {
  // This also drops a load in progress, since Tick completes only a banner that is Loading.
  banner_ = Load::None;
  if (GameObject* b = views_.banner.Get()) b->SetActive(false);
}

float LocalAdNetwork::BannerHeightPixels() const {
  return kBannerHeightUnits * views_.scaleFactor();
}

// --- On screen ---

void LocalAdNetwork::ShowPanel() {
  if (GameObject* p = views_.interstitial.Get()) p->SetActive(showing_ == Showing::Interstitial);
  if (GameObject* p = views_.video.Get()) p->SetActive(showing_ == Showing::RewardedVideo);
  if (showing_ == Showing::RewardedVideo) ShowVideoProgress(views_, videoLeft_, config_.videoSeconds);
}

bool LocalAdNetwork::Close() {
  if (showing_ == Showing::None) return false;
  CloseFullScreen(true);
  return true;
}

void LocalAdNetwork::CloseFullScreen(bool byPlayer) {
  const Showing was = showing_;
  // Read before the resets below; after them videoWatched() is false and an earned reward would be
  // lost.
  const bool watched = videoWatched();
  showing_ = Showing::None;
  videoLeft_ = 0;
  ShowPanel();
  Log::Info(std::string("LocalAdNetwork: ") + (was == Showing::Interstitial ? "interstitial" : "video") +
            (byPlayer ? " closed by the player" : " closed as the app left the foreground"));
  if (was == Showing::Interstitial) {
    Post([this] { OnInterstitialAdClosed.Raise(); });
    return;
  }
  Post([this] { OnRewardedVideoAdClosed.Raise(); });
  // The closed notice is already queued, so the reward comes after it. Closed at 20 with a delay
  // of 0.5, it is posted by the first Tick from 20.5 on and raised one Tick later.
  if (watched && config_.rewardOrder == RewardOrder::AfterClose) rewardsDue_.push_back(Now() + config_.rewardDelaySeconds);
  StartVideoLoad(0);
}

void LocalAdNetwork::Tick() {
  std::vector<std::function<void()>> due;
  // Swapped out first because a handler may load or show an ad and so post more notices; those
  // wait for the next Tick instead of changing the list being walked.
  due.swap(notices_);
  for (auto& notice : due) notice();

  const double now = Now();
  if (interLoading_ && now >= interLoadedAt_) {
    interLoading_ = false;
    // A miss ends this load until LoadInterstitial is called again; the video and banner below
    // retry by themselves.
    interReady_ = Fills();
    if (interReady_) Post([this] { OnInterstitialAdReady.Raise(); });
    else Post([this] { OnInterstitialAdLoadFailed.Raise({kNoFill, "no fill"}); });
  }
  if (videoLoading_ && now >= videoLoadedAt_) {
    if (Fills()) {
      videoLoading_ = false;
      videoReady_ = true;
      Post([this] { OnRewardedVideoAvailabilityChanged.Raise(true); });
    } else {
      // With now at 12, a retry of 5 and a load of 2, the next try falls at 19.
      videoLoadedAt_ = now + config_.retrySeconds + config_.loadSeconds;  // tries again by itself
    }
  }
  if (banner_ == Load::Loading && now >= bannerLoadedAt_) {
    if (Fills()) {
      banner_ = Load::Ready;
      if (GameObject* b = views_.banner.Get()) b->SetActive(true);
      Post([this] { OnBannerAdLoaded.Raise(); });
    } else {
      bannerLoadedAt_ = now + config_.retrySeconds + config_.loadSeconds;
      Post([this] { OnBannerAdLoadFailed.Raise({kNoFill, "no fill"}); });
    }
  }
  if (showing_ == Showing::RewardedVideo && videoLeft_ > 0 && !paused_) {
    // A stall of 3 seconds takes off only 0.1, so a 5-second video needs about 50 frames at the
    // least.
    videoLeft_ -= std::min<double>(engine_.time().unscaledDeltaTime, kMaxVideoStep);
    if (videoLeft_ <= 0) {
      videoLeft_ = 0;
      Post([this] { OnRewardedVideoAdEnded.Raise(); });
      // Ended is queued first, so the reward follows it, while the video stays on screen until it
      // is closed.
      if (config_.rewardOrder == RewardOrder::BeforeClose)
        Post([this] { OnRewardedVideoAdRewarded.Raise(placement_); });
    }
    ShowVideoProgress(views_, videoLeft_, config_.videoSeconds);
  }
  for (auto it = rewardsDue_.begin(); it != rewardsDue_.end();) {
    if (now < *it) {
      ++it;
      continue;
    }
    Post([this] { OnRewardedVideoAdRewarded.Raise(placement_); });
    // erase returns the next entry, so several rewards due together all go out in this pass.
    it = rewardsDue_.erase(it);
  }
}

}  // namespace ub
