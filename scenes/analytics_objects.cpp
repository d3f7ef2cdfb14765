/*
 * Builds the analytics object and, given a remote-config service, the loader beside it, both in
 * the persistent scene, and links them to the sign-in and the ads through callbacks.
 */
#include "scenes/analytics_objects.h"

#include "ads/ads_data_loader.h"
#include "analytics/analytics_utils.h"
#include "analytics/zephra_data_loader.h"
#include "online/nimbo_login.h"
#include "platform/engine.h"

namespace ub {

void CreateAnalyticsObjects(Engine& engine, const OutsideServices& services) {
  engine.BeginBuild();
  GameObject& object = engine.CreateObject("AnalyticsUtils", &engine.persistentScene());
  AnalyticsUtils& analytics = object.AddComponent<AnalyticsUtils>();
  analytics.service = services.analytics;
  // Looked up at each call instead of captured here, since the login may be made later or not at
  // all; without one the answer is false.
  analytics.isSignedIn = [] {
    NimboLogin* login = NimboLogin::Instance();
    return login && login->isLoggedIn();
  };
  analytics.reloadAdsData = [] {
    if (AdsDataLoader* loader = AdsDataLoader::Instance()) loader->ReloadMasterData();
  };
  if (services.remoteConfig) {
    ZephraDataLoader& zephra =
        engine.CreateObject("ZephraDataLoader", &engine.persistentScene()).AddComponent<ZephraDataLoader>();
    zephra.service = services.remoteConfig;
    zephra.applyAdsData = &AdsDataLoader::SetupFromRemoteDocuments;
  }
  engine.EndBuild();
}

}  // namespace ub
