/*
 * Turns the configuration text into settings, stopping at the first problem. The size is checked
 * before parsing, then members are read over the defaults of a local copy, which reaches the
 * reading only after the last check. The caller therefore gets either a config or an error text,
 * not both.
 */
#include "services/ad_network_config.h"

#include <cmath>

#include "platform/json.h"

namespace ub {
namespace {

bool ReadSeconds(const Json& j, const char* name, double& out, std::string& error) {
  if (!ReadOptionalMember(j, name, out)) return error = std::string(name) + " is not a number", false;
  // NaN needs the isfinite test, since both comparisons are false for it. The limits themselves
  // are accepted: 3600 passes, 3600.5 does not.
  if (!std::isfinite(out) || out < 0 || out > kMaxAdNetworkSeconds)
    return error = std::string(name) + " is outside 0.." + std::to_string(int(kMaxAdNetworkSeconds)) + " seconds",
           false;
  return true;
}

bool ReadOrder(const Json& j, RewardOrder& out, std::string& error) {
  // Starts as the current order's name, so a missing member matches it in the loop and leaves the
  // order unchanged.
  std::string name = RewardOrderName(out);
  if (!ReadOptionalMember(j, "rewardOrder", name)) return error = "rewardOrder is not a text", false;
  // Matching is exact, against the same names RewardOrderName gives out: "never" is taken, "Never"
  // is refused.
  for (RewardOrder order : {RewardOrder::BeforeClose, RewardOrder::AfterClose, RewardOrder::Never})
    if (name == RewardOrderName(order)) return out = order, true;
  return error = "rewardOrder is not one of before_close, after_close, never", false;
}

}  // namespace

const char* RewardOrderName(RewardOrder order) {
  switch (order) {
    case RewardOrder::BeforeClose: return "before_close";
    case RewardOrder::AfterClose: return "after_close";
    case RewardOrder::Never: return "never";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "before_close";
}

AdNetworkConfigReading ReadAdNetworkConfig(std::string_view text) {
  AdNetworkConfigReading reading;
  if (text.size() > kMaxAdNetworkConfigBytes)
    return reading.error = "the configuration is larger than " + std::to_string(kMaxAdNetworkConfigBytes) + " bytes",
           reading;
  const std::optional<Json> json = ParseJson(text);
  if (!json) return reading.error = "the configuration is not JSON", reading;
  if (!json->is_object()) return reading.error = "the configuration is not a JSON object", reading;
  AdNetworkConfig c;
  std::string& error = reading.error;
  if (!ReadOptionalMember(*json, "fillRate", c.fillRate)) return error = "fillRate is not a number", reading;
  if (!std::isfinite(c.fillRate) || c.fillRate < 0 || c.fillRate > 1) return error = "fillRate is outside 0..1", reading;
  // The chain stops at the first failure, so the error names the first bad member in this order.
  if (!ReadSeconds(*json, "loadSeconds", c.loadSeconds, error) ||
      !ReadSeconds(*json, "retrySeconds", c.retrySeconds, error) ||
      !ReadSeconds(*json, "videoSeconds", c.videoSeconds, error) ||
      !ReadSeconds(*json, "rewardDelaySeconds", c.rewardDelaySeconds, error) || !ReadOrder(*json, c.rewardOrder, error))
    return reading;
  if (!ReadOptionalMember(*json, "showFails", c.showFails)) return error = "showFails is not true or false", reading;
  if (!ReadOptionalMember(*json, "closeOnPause", c.closeOnPause))
    return error = "closeOnPause is not true or false", reading;
  if (!ReadOptionalMember(*json, "seed", c.seed)) return error = "seed is not a whole number", reading;
  reading.config = c;
  return reading;
}

}  // namespace ub
