#pragma once
// How the local ad network behaves: how often a load fills, how long loads and videos
// take, the order it sends a rewarded video's notices in, and which shows fail. The
// desktop game reads it from "ad_network.json" in the data folder when there is one;
// tests set it directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ub {

// When a video watched to the end sends its reward notice.
enum class RewardOrder {
  BeforeClose,  // at the end of the video, before the player closes it
  AfterClose,   // some time after the close notice
  Never,        // a faulty network that never pays
};

struct AdNetworkConfig {
  static constexpr const char* kFileName = "ad_network.json";

  double fillRate = 1;        // chance a load fills, 0..1
  double loadSeconds = 1.5;   // time a load takes
  double retrySeconds = 5;    // a video or banner that did not fill loads again after this
  double videoSeconds = 15;   // length of a rewarded video
  RewardOrder rewardOrder = RewardOrder::BeforeClose;
  double rewardDelaySeconds = 0.3;  // after the close, for AfterClose
  bool showFails = false;     // every show fails to start
  bool closeOnPause = false;  // a full-screen ad closes when the app leaves the foreground
  int64_t seed = 1;           // of the fill draws, so runs repeat

  bool operator==(const AdNetworkConfig&) const = default;
};

inline constexpr size_t kMaxAdNetworkConfigBytes = 64 * 1024;
inline constexpr double kMaxAdNetworkSeconds = 3600;

struct AdNetworkConfigReading {
  std::optional<AdNetworkConfig> config;
  std::string error;  // why there is none
};
// Members missing keep their defaults; a member of a wrong type or out of its range
// refuses the whole text.
AdNetworkConfigReading ReadAdNetworkConfig(std::string_view text);

const char* RewardOrderName(RewardOrder order);

}  // namespace ub
