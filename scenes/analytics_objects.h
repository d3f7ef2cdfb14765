#pragma once
// The analytics and the remote-config loader, which live for the whole run. Made before
// the sign-in, so the first events of the run are counted under this run's opening.
namespace ub {

class AdsSdk;
class AnalyticsService;
class Engine;
class GameService;
class RemoteConfigService;
class SocialSdk;

struct OutsideServices {
  AnalyticsService* analytics = nullptr;        // none: events go nowhere
  RemoteConfigService* remoteConfig = nullptr;  // none: no remote-config cycles
  AdsSdk* ads = nullptr;                        // none: no ad ever shows
  SocialSdk* social = nullptr;                  // none: share does nothing
  GameService* gameService = nullptr;           // none: no platform player
};

void CreateAnalyticsObjects(Engine& engine, const OutsideServices& services);

}  // namespace ub
