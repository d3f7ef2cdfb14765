#pragma once
// Keeps the ads settings in step with the remote-config service: a cycle at start and
// every six minutes of real time checks the service, sets the defaults, fetches, activates
// and hands the two ads documents on. Each outcome is reported as a "Service_load" event.
#include <cstdint>
#include <functional>
#include <string>

#include "analytics/remote_config_data.h"
#include "platform/engine.h"
#include "platform/remote_config_service.h"

namespace ub {

class ZephraDataLoader : public SingleInstance<ZephraDataLoader> {
 public:
  static inline const std::string ADS_MASTER_DATA_KEY = "Ads_master_data_v2";
  static inline const std::string ADS_PROBABILITY_KEY = "Ads_probability_data_v2";
  static inline const std::string MAINTAIN_KEY = "Base_Master_Data";  // not read
  static inline const std::string APP_NAME_KEY = "app_name";
  static constexpr double REFRESH_SECONDS = 360;
  // A cycle unanswered this long is given up (its answer, if it ever comes, is ignored),
  // so a lost answer cannot stop the refreshes for the rest of the run.
  static constexpr double CYCLE_GIVE_UP_SECONDS = 600;

  // Wired by the scene. The ads settings live in a layer above this one, so the hand-over
  // is given in: the version document and the probability document, true when both read.
  RemoteConfigService* service = nullptr;
  std::function<bool(const std::string& versionDocument, const std::string& probabilityDocument)> applyAdsData;

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isZephraInitialized = false;
  bool onCheckingDependencies = false;
  double lastFetchTime = 0;  // real seconds since start of the last attempt
  std::string buffSkillSavedJson;  // not read

  void StartCheckAndFixDependeciesAsynch();
  void CheckAndFixDependeciesAsynch();
  void InitializeZephra();
  void FetchDataAsync();
  void FetchComplete(FetchTaskState state);
  void OnFetchSuccess();
  void OnFetchFailed();
  bool LoadAdsData();
  void TestLoadAppName();
  std::string JsonDataOf(const std::string& key) const;
  void OnABTestConfigLoaded(const ABTestData& data);
  void LoadGameConfigData() {}
  void LoadSavedData() {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  double RealNow() const;

  uint64_t cycle = 0;             // the cycle in flight; answers of older ones are dropped
  double cycleStartTime = 0;
  bool dependenciesUnavailable = false;  // the service said it cannot run here
};

}  // namespace ub
