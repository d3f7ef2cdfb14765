// Reads arbitrary text as the ads behaviour record, alone and as the offline copy in the
// store: a record read writes back to text that reads the same; one refused leaves the
// offline loader at its default.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/ads_off_user_data_loader.h"
#include "ads/ads_user_behavior.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<AdsUserBehavior> record = ReadAdsUserBehavior(text);
  if (record) {
    const std::optional<AdsUserBehavior> again = ReadAdsUserBehavior(WriteAdsUserBehavior(*record));
    UB_FUZZ_CHECK(again && again->no_ads_received == record->no_ads_received);
  }
  MemoryStore store;
  store.SetString(AdsOffUserDataLoader::USER_ADS_BEHAVIOR_KEY, text);
  fuzz::FuzzWorld world(store);
  AdsOffUserDataLoader& loader = world.engine.CreateObject("Offline").AddComponent<AdsOffUserDataLoader>();
  UB_FUZZ_CHECK(loader.userBehaviorData.no_ads_received == (record && record->no_ads_received));
  return 0;
}
