/*
 * Builds the backend and the client that talks to it, either embedded on a file in the data folder
 * or remote over HTTP. PrintAccount goes round both and looks up the account in that same file by
 * the stored device id.
 */
#include "app/game_backend.h"

#include <cstdio>
#include <ctime>

#include "engine/log.h"
#include "engine/sdl/device_id_file.h"
#include "platform/json.h"
#include "services/backend_database.h"
#include "services/http_backend.h"

namespace ub {
namespace {

constexpr const char* kBackendFile = "backend.db";

// Drops the milliseconds: 86400000 becomes "1970-01-02T00:00:00Z".
std::string UtcText(int64_t unixMs) {
  const std::time_t seconds = std::time_t(unixMs / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

GameBackend OpenGameBackend(MainQueue& queue, const std::filesystem::path& dataDir,
                            const std::filesystem::path& assetsDir, const std::string& stamp, bool offline,
                            std::function<int64_t()> clockMs) {
  GameBackend backend;
  EmbeddedBackendSettings settings;
  settings.clockMs = std::move(clockMs);
  backend.embedded =
      EmbeddedBackend::OpenForGame(queue, dataDir / kBackendFile, assetsDir / "backend", stamp, std::move(settings));
  // When the file cannot be opened the result has no client either, so callers have to check
  // before using it.
  if (!backend.embedded) return backend;
  if (offline) {
    backend.embedded->SetOffline(true);
    Log::Info("Backend: offline; every call fails as without a network");
  }
  // The client is given the heap object, whose address stays the same when the struct is moved out
  // to the caller.
  backend.client = std::make_unique<BackendClient>(*backend.embedded);
  return backend;
}

GameBackend OpenRemoteBackend(MainQueue& queue, const std::string& url) {
  GameBackend backend;
  HttpBackendSettings settings;
  settings.url = url;
  backend.remote = std::make_unique<HttpBackend>(queue, settings);
  backend.client = std::make_unique<BackendClient>(*backend.remote);
  Log::Info("Backend: the server at " + url);
  return backend;
}

int PrintAccount(const std::filesystem::path& dataDir) {
  // The device id is the key for the lookup, so without one the backend file is not opened at all.
  const std::optional<std::string> deviceId = ReadDeviceId(dataDir);
  if (!deviceId) {
    std::fprintf(stderr, "unbroken: no account in %s: the game has not run there yet\n", dataDir.c_str());
    return 1;
  }
  std::string error;
  const std::optional<StoredAccount> account = ReadAccountOfDevice(dataDir / kBackendFile, *deviceId, &error);
  if (!account) {
    std::fprintf(stderr, "unbroken: no account in %s: %s\n", dataDir.c_str(), error.c_str());
    return 1;
  }
  OrderedJson line = {{"PlayerId", account->playerId},
                      {"DeviceId", account->deviceId},
                      {"DisplayName", account->displayName},
                      {"Created", UtcText(account->createdMs)}};
  // An indent of -1 keeps the JSON on one line, and `replace` substitutes invalid UTF-8, in a
  // display name for instance, where the default handler would throw.
  std::printf("%s\n", line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace).c_str());
  return 0;
}

}  // namespace ub
