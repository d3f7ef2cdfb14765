#pragma once
// The analytics and remote-config services the game runs with: the event log in the data
// folder, and remote values read from the backend's title data. Declare after the engine
// and the backend, so these close first.
#include <filesystem>
#include <memory>

#include "scenes/analytics_objects.h"
#include "services/backend_remote_config.h"
#include "services/desktop_social.h"
#include "services/local_ad_network.h"
#include "services/local_game_service.h"
#include "services/event_log_analytics.h"

namespace ub {

class Backend;
class Engine;

class GameServices {
 public:
  // Without a backend there is no remote config.
  GameServices(Engine& engine, const std::filesystem::path& dataDir, Backend* backend);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  OutsideServices view() const {
    return {analytics.get(), remoteConfig.get(), ads.get(), social.get(), gameService.get()};
  }

  std::unique_ptr<EventLogAnalytics> analytics;
  std::unique_ptr<BackendRemoteConfig> remoteConfig;
  std::unique_ptr<LocalAdNetwork> ads;
  std::unique_ptr<DesktopSocial> social;
  std::unique_ptr<LocalGameService> gameService;

 private:
  Engine& engine_;
};

// The ad network's configuration: the data folder's file when it reads, else the defaults
// (a line in the log says why a file that is there was not taken).
AdNetworkConfig LoadAdNetworkConfig(const std::filesystem::path& dataDir);

// The folder of the event files in a data folder.
std::filesystem::path EventLogFolder(const std::filesystem::path& dataDir);

}  // namespace ub
