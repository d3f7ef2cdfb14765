#pragma once
// The ads settings of the running app: read from the backend's title data once the player
// is signed in, and from the remote-config documents; the version switches come from the
// first source that brings them. Also the player's ads behaviour record on the backend.
#include <string>

#include "ads/ads_master_data.h"
#include "ads/ads_off_user_data_loader.h"
#include "ads/ads_user_behavior.h"
#include "platform/engine.h"

namespace ub {

class BackendClient;

class AdsDataLoader : public SingleInstance<AdsDataLoader> {
 public:
  static constexpr int ADS_VERSION_CODE = 1;
  static inline const std::string ADS_MASTER_DATA_KEY = "Ads_master_data_v2";
  static inline const std::string ADS_USER_BEHAVIOR_KEY = "adsUserBehaviorData";
  static inline const std::string USER_PLAY_KEY = "userPlayData";
  static constexpr int MAX_LOAD_REQUESTS = 60;
  static constexpr int POST_SENDS = 5;

  // Wired by the scene.
  BackendClient* backend = nullptr;
  AdsMasterData adsMasterData;        // the configured value until a source arrives
  AdsUserBehavior userBehaviorData;   // likewise
  Ref<AdsOffUserDataLoader> userDataOff;

  bool IsLoaded = false;  // set once a source's version switches were read; never reset
  int countLoadMasterData = 5;
  int countLoadUserData = 5;
  int countPostUserData = 5;
  int countPostUserPlayData = 5;

  static bool IsExist() { return Instance() != nullptr; }
  const AdsPlatformData& adsPlatformData() const { return adsMasterData.android; }
  const AdsProbabilityData& adsRate() const { return adsMasterData.android.probability; }
  float Inter_GameDurationThreshold() const { return adsRate().inter_game_duration_threshold; }
  float Inter_SleepThreshold() const { return adsRate().inter_sleep_threshold; }
  bool VersionAllowBanner() const { return adsPlatformData().VersionAllowBanner(ADS_VERSION_CODE); }
  bool VersionAllowInter() const { return adsPlatformData().VersionAllowInter(ADS_VERSION_CODE); }
  bool VersionAllowReward() const { return adsPlatformData().VersionAllowRewardedVideo(ADS_VERSION_CODE); }
  bool IsNoAds() const { return userBehaviorData.IsNoAds(); }

  // From the remote-config documents: the probability blocks always, the version lists
  // only while no source has supplied them.
  static void SetupAdsProbabilityData(const AdsMasterData& probability);
  static void SetupAdsMasterVersionData(const AdsMasterData& versions);
  // Reads both remote documents and hands them over, probability first. False, with one
  // log line, when either does not read: nothing is then taken from either.
  static bool SetupFromRemoteDocuments(const std::string& versionText, const std::string& probabilityText);

  void ReloadMasterData();
  void LoadMasterData();
  void LoadUserBehaviorData();
  static void OnNoAdsReceived();
  void PostUserPlayData(const std::string& userData);
  void LogMasterData() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLoginSuccess();
  void OnMasterData(const std::string& json);
  void ProcessNoAdsReceived();
  void StartPostUserBehaviorData();
  void SendUserData(const std::string& key, const std::string& value, int& counter);
  Routine RetryAfter(int seconds, void (AdsDataLoader::*load)());
  Routine SendAgainAfter(double seconds, std::string key, std::string value, int* counter);
};

}  // namespace ub
