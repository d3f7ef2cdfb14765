/*
 * Converts the behaviour record to and from its JSON text. A missing "no_ads_received" reads as
 * false, and originTime comes back as 0 because it is not written.
 */
#include "ads/ads_user_behavior.h"

#include "platform/json.h"

namespace ub {

std::optional<AdsUserBehavior> ReadAdsUserBehavior(std::string_view text) {
  const std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  AdsUserBehavior record;
  if (!ReadOptionalMember(*json, "no_ads_received", record.no_ads_received)) return std::nullopt;
  return record;
}

std::string WriteAdsUserBehavior(const AdsUserBehavior& record) {
  return DumpJson(Json{{"no_ads_received", record.no_ads_received}});
}

}  // namespace ub
