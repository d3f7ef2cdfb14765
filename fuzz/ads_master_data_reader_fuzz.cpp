// Reads arbitrary text as an ads settings document, alone and as the remote documents
// handed to the ads loader: a document read holds only values within the limits and
// reads back the same once written; one refused changes no setting.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/ads_data_loader.h"
#include "ads/ads_master_data.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const AdsMasterDataReading reading = ReadAdsMasterData(text);
  UB_FUZZ_CHECK(reading.data.has_value() == reading.error.empty());
  if (reading.data) {
    for (const AdsPlatformData* p : {&reading.data->android, &reading.data->iOS}) {
      UB_FUZZ_CHECK(p->versionEnable.size() <= kMaxAdsVersionEntries);
      UB_FUZZ_CHECK(p->probability.inter_probability >= 0 && p->probability.inter_probability <= 1);
      UB_FUZZ_CHECK(p->probability.inter_game_duration_threshold >= 0 &&
                    p->probability.inter_game_duration_threshold <= kMaxAdsThresholdSeconds);
      UB_FUZZ_CHECK(p->probability.inter_sleep_threshold >= 0 &&
                    p->probability.inter_sleep_threshold <= kMaxAdsThresholdSeconds);
    }
    UB_FUZZ_CHECK(ReadAdsMasterData(ToJson(*reading.data).dump()).data == reading.data);
  }

  MemoryStore store;
  fuzz::FuzzWorld world(store);
  AdsDataLoader& loader = world.engine.CreateObject("AdsDataLoader").AddComponent<AdsDataLoader>();
  const bool taken = AdsDataLoader::SetupFromRemoteDocuments(text, text);
  UB_FUZZ_CHECK(taken == reading.data.has_value());
  UB_FUZZ_CHECK(loader.IsLoaded == taken);
  if (taken) {
    UB_FUZZ_CHECK(loader.adsMasterData == *reading.data);
  } else {
    UB_FUZZ_CHECK(loader.adsMasterData == AdsMasterData{});
  }
  world.Frames(1);
  return 0;
}
