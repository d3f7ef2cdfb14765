#pragma once
// The offline copy of the player's ads behaviour record, in the key-value store.
#include <string>

#include "ads/ads_user_behavior.h"
#include "platform/engine.h"

namespace ub {

class AdsOffUserDataLoader : public Component {
 public:
  static inline const std::string USER_ADS_BEHAVIOR_KEY = "USER_ADS_BEHAVIOR_KEY";
  static inline const std::string ADS_THRESHOLD_DATA_KEY = "ADS_THRESHOLD_DATA_KEY";  // not used

  AdsUserBehavior userBehaviorData;  // the configured default until loaded

  void LoadBehaviorData();
  void SaveBehaviorData();

 protected:
  void Awake() override { LoadBehaviorData(); }
};

}  // namespace ub
