#pragma once
// The player's ads behaviour record, kept in the backend's per-player data and, offline,
// in the key-value store. Its JSON form is the one member "no_ads_received".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ub {

struct AdsUserBehavior {
  bool no_ads_received = false;
  int64_t originTime = 0;  // Unix milliseconds of the record's minute clock; not stored

  bool IsNoAds() const { return no_ads_received; }
};

// nullopt when the text is not a JSON object or "no_ads_received" is not true or false.
std::optional<AdsUserBehavior> ReadAdsUserBehavior(std::string_view text);
std::string WriteAdsUserBehavior(const AdsUserBehavior& record);

}  // namespace ub
