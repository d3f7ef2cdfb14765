/*
 * Builds the services the game runs with on one engine and takes them down again. The constructor
 * makes the event log first, then remote values when a backend is given, then ads, social and the
 * game service. It listens for the engine's pause and quit so that logged events are flushed at
 * both. The engine is kept by reference and has to outlive this object.
 */
#include "app/game_services.h"

#include <chrono>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text_asset.h"

namespace ub {

AdNetworkConfig LoadAdNetworkConfig(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / AdNetworkConfig::kFileName;
  std::error_code error;
  // A file that is absent, or whose path cannot be looked up, gives the defaults without a log
  // line.
  if (!std::filesystem::exists(file, error)) return {};
  std::string why;
  std::optional<std::string> text = ReadTextFile(file, &why);
  if (!text) {
    Log::Error("GameServices: cannot read " + file.string() + " (" + why + "); the ad network runs as by default");
    return {};
  }
  AdNetworkConfigReading reading = ReadAdNetworkConfig(*text);
  if (!reading.config) {
    Log::Error("GameServices: " + file.string() + " is not taken (" + reading.error +
               "); the ad network runs as by default");
    return {};
  }
  return *reading.config;
}

std::filesystem::path EventLogFolder(const std::filesystem::path& dataDir) { return dataDir / "analytics"; }

GameServices::GameServices(Engine& engine, const std::filesystem::path& dataDir, Backend* backend)
    : engine_(engine) {
  const std::filesystem::path folder = EventLogFolder(dataDir);
  EventLogSettings settings;
  settings.installId = LoadOrCreateInstallId(folder);
  // The local date is the device's, the one the game counts play days in.
  settings.clock = [&engine] {
    // UTC comes from the system clock, while the local date is asked of the device.
    const int64_t utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    return AnalyticsClockReading{engine.device().LocalNow(), utcMs};
  };
  analytics = std::make_unique<EventLogAnalytics>(engine.mainQueue(), folder, std::move(settings));
  // With no backend `remoteConfig` stays null, and `view()` passes that null on.
  if (backend)
    remoteConfig = std::make_unique<BackendRemoteConfig>(
        engine.mainQueue(), *backend, engine.device().DeviceId(),
        std::vector<std::string>{"Ads_master_data_v2", "Ads_probability_data_v2", "app_name"});
  ads = std::make_unique<LocalAdNetwork>(engine, LoadAdNetworkConfig(dataDir));
  social = std::make_unique<DesktopSocial>(engine);
  gameService = std::make_unique<LocalGameService>(engine.mainQueue());
  // A phone may give no time after it leaves the foreground: write then.
  engine.OnApplicationPause.Add(this, [this](bool paused) {
    if (paused) analytics->RequestFlush();
  });
  engine.OnApplicationQuit.Add(this, [this] { analytics->Flush(); });
}

GameServices::~GameServices() {
  // The listeners hold `this`, and members are destroyed after this body, so both go before
  // `analytics` does.
  engine_.OnApplicationPause.Remove(this);
  engine_.OnApplicationQuit.Remove(this);
}

}  // namespace ub
