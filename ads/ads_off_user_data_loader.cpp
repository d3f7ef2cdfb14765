/*
 * Loads the behaviour record from the key-value store when the component awakes and writes it back
 * on request. Absent or unreadable text leaves the record in memory as it was.
 */
#include "ads/ads_off_user_data_loader.h"

namespace ub {

void AdsOffUserDataLoader::LoadBehaviorData() {
  const std::string text = engine().store().GetString(USER_ADS_BEHAVIOR_KEY, "");
  if (text.empty()) return;
  if (std::optional<AdsUserBehavior> record = ReadAdsUserBehavior(text)) {
    userBehaviorData = *record;
  } else {
    Log::Error("AdsOffUserDataLoader: the stored behaviour record does not read; the default is kept");
  }
}

void AdsOffUserDataLoader::SaveBehaviorData() {
  engine().store().SetString(USER_ADS_BEHAVIOR_KEY, WriteAdsUserBehavior(userBehaviorData));
  engine().store().Save();
}

}  // namespace ub
