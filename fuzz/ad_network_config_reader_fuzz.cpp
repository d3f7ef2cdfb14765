// Reads arbitrary text as the ad network's configuration: a configuration read holds only
// values within their ranges, and a network run on it for a while shows and closes its
// ads without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "engine/key_value_store.h"
#include "fuzz/fuzz_world.h"
#include "services/ad_network_config.h"
#include "services/local_ad_network.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const AdNetworkConfigReading reading = ReadAdNetworkConfig(text);
  UB_FUZZ_CHECK(reading.config.has_value() == reading.error.empty());
  if (!reading.config) return 0;
  const AdNetworkConfig& c = *reading.config;
  UB_FUZZ_CHECK(c.fillRate >= 0 && c.fillRate <= 1);
  for (double s : {c.loadSeconds, c.retrySeconds, c.videoSeconds, c.rewardDelaySeconds})
    UB_FUZZ_CHECK(std::isfinite(s) && s >= 0 && s <= kMaxAdNetworkSeconds);

  MemoryStore store;
  fuzz::FuzzWorld world(store);
  LocalAdNetwork network(world.engine, c);
  network.Init("fuzz");
  network.LoadInterstitial();
  network.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  for (int round = 0; round < 3; ++round) {
    world.Frames(20, 0.5);
    network.ShowRewardedVideo();
    world.Frames(10, 0.5);
    network.Close();
    network.ShowInterstitial();
    world.Frames(2);
    network.Close();
    UB_FUZZ_CHECK(network.showing() == LocalAdNetwork::Showing::None);
  }
  return 0;
}
