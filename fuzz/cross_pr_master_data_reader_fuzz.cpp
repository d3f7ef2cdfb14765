// Reads arbitrary text as a promotion document, alone and through the loader into a list:
// a document read keeps within its limits and reads back the same once written; only apps
// under a valid package name are listed, each with a checked store address; a refused
// document changes nothing that was shown.
#include <cstddef>
#include <cstdint>
#include <string>

#include "crosspromo/cross_pr_data_loader.h"
#include "crosspromo/cross_pr_master_data.h"
#include "crosspromo/cross_pr_scroller.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "online/store_address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CrossPrMasterDataReading reading = ReadCrossPrMasterData(text);
  UB_FUZZ_CHECK(reading.data.has_value() == reading.error.empty());
  if (reading.data) {
    UB_FUZZ_CHECK(reading.data->listAppData.size() <= kMaxCrossPrEntries);
    UB_FUZZ_CHECK(ReadCrossPrMasterData(ToJson(*reading.data).dump()).data == reading.data);
    for (const CrossPrAppData& app : reading.data->GetListPrAvailable(5, 1)) {
      UB_FUZZ_CHECK(app.appId != 5);
      const auto url = StorePageAddress("https://play.google.com/store/apps/details?id=", app.androidPackage);
      UB_FUZZ_CHECK(url && IsWebAddress(*url));
    }
  }

  MemoryStore store;
  fuzz::FuzzWorld world(store);
  GameObject& root = world.engine.CreateUIObject("Promo");
  CrossPrDataLoader& loader = root.AddComponent<CrossPrDataLoader>();
  GameObject& content = root.AddChild("Content");
  CrossPrScroller& scroller = root.AddComponent<CrossPrScroller>();
  scroller.contentRoot = content;
  for (int id = 1; id <= 7; ++id) scroller.listAppRes.push_back({id, nullptr, nullptr});
  scroller.cellPrefab = [](GameObject& parent) -> CrossPrCell& {
    return parent.AddChild("CrossPrCell").AddComponent<CrossPrCell>();
  };
  static const char key = 0;
  int told = 0;
  loader.AddDataLoadedListener(&key, [&] {
    ++told;
    scroller.CreateList(loader.listPrAppData());
  });
  loader.OnMasterDataText(text);
  UB_FUZZ_CHECK(told == (reading.data ? 1 : 0));
  UB_FUZZ_CHECK(loader.masterData.has_value() == reading.data.has_value());
  size_t shown = 0;
  for (const auto& child : content.children()) shown += child->activeSelf();
  UB_FUZZ_CHECK(scroller.IsAdsAvailable() == (shown > 0));
  UB_FUZZ_CHECK(shown == (reading.data ? reading.data->GetListPrAvailable(5, 1).size() : 0));
  world.Frames(1);
  return 0;
}
