#pragma once
// The kinds of ad outcome the interstitial pacing keeps in its history.
namespace ub {

enum class ShowAdsAction { RewardedVideo = 0, InterShow = 1, InterNotShow = 2 };

}  // namespace ub
