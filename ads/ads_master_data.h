#pragma once
// The ads settings: per app version, which ad kinds may be used, and the numbers that pace
// interstitials. Plain values: a document taken from a source is copied in, never shared.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace ub {

struct AdsVersionEnableData {
  int versionCode = 0;
  bool enableBanner = false;
  bool enableInter = false;
  bool enableReward = false;
  bool operator==(const AdsVersionEnableData&) const = default;
};

struct AdsProbabilityData {
  float inter_probability = 0.36f;
  float inter_game_duration_threshold = 30;  // seconds
  float inter_sleep_threshold = 450;         // seconds
  bool operator==(const AdsProbabilityData&) const = default;
};

struct AdsPlatformData {
  std::vector<AdsVersionEnableData> versionEnable;
  AdsProbabilityData probability;

  // The first entry for the version code, in list order.
  const AdsVersionEnableData* GetVersionData(int versionCode) const;
  bool VersionAllowBanner(int versionCode) const;
  bool VersionAllowInter(int versionCode) const;
  bool VersionAllowRewardedVideo(int versionCode) const;
  void SetupVersionData(const std::vector<AdsVersionEnableData>& list) { versionEnable = list; }
  void SetupProbability(const AdsProbabilityData& p) { probability = p; }
  bool operator==(const AdsPlatformData&) const = default;
};

struct AdsMasterData {
  AdsPlatformData android;
  AdsPlatformData iOS;  // carried and copied, never read

  // Takes over the other document's probability blocks / version lists, for both platforms.
  void SetupProbabilityData(const AdsMasterData& other);
  void SetupVersionData(const AdsMasterData& other);
  bool operator==(const AdsMasterData&) const = default;
};

// Limits on what an operator's document may hold; anything outside is refused whole.
inline constexpr size_t kMaxAdsDocumentBytes = 1 << 20;
inline constexpr size_t kMaxAdsVersionEntries = 100;
inline constexpr float kMaxAdsThresholdSeconds = 7 * 24 * 3600;

struct AdsMasterDataReading {
  std::optional<AdsMasterData> data;
  std::string error;  // why there is no data
};
// Members missing from the text keep their defaults; a member of a wrong type, a
// probability outside 0..1, a negative or absurd time, or an over-long version list refuses
// the whole document.
AdsMasterDataReading ReadAdsMasterData(std::string_view text);
OrderedJson ToJson(const AdsMasterData& data);

}  // namespace ub
