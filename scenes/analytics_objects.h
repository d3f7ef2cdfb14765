#pragma once
// The analytics and the remote-config loader, which live for the whole run. Made before
// the sign-in, so the first events of the run are counted under this run's opening.
namespace ub {

class AnalyticsService;
class Engine;
class RemoteConfigService;

struct OutsideServices {
  AnalyticsService* analytics = nullptr;        // none: events go nowhere
  RemoteConfigService* remoteConfig = nullptr;  // none: no remote-config cycles
};

void CreateAnalyticsObjects(Engine& engine, const OutsideServices& services);

}  // namespace ub
