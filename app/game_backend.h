#pragma once
// The backend the game runs with: the embedded one on the data folder's backend file,
// seeded from the asset folder's title data. App code that drives the network (a
// scenario's "network off") reaches it through `embedded`.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/main_queue.h"
#include "online/backend_client.h"
#include "services/embedded_backend.h"

namespace ub {

struct GameBackend {
  std::unique_ptr<EmbeddedBackend> embedded;  // none when the game plays against a server
  std::unique_ptr<Backend> remote;
  std::unique_ptr<BackendClient> client;  // what the game is handed

  Backend* active() const { return remote ? remote.get() : embedded.get(); }
};

// Declare it after the engine whose queue it answers on, so it closes first. Offline, the
// backend answers every call with a network error.
// `clockMs`, when given, is the embedded backend's now (Unix milliseconds UTC).
GameBackend OpenGameBackend(MainQueue& queue, const std::filesystem::path& dataDir,
                            const std::filesystem::path& assetsDir, const std::string& stamp, bool offline,
                            std::function<int64_t()> clockMs = {});
// The backend server at `url` (http://HOST:PORT) instead of the embedded backend.
GameBackend OpenRemoteBackend(MainQueue& queue, const std::string& url);

// Prints the account that this data folder's device signed in to, as one line of JSON;
// 1 with a note on stderr when there is none yet. Only reads.
int PrintAccount(const std::filesystem::path& dataDir);

}  // namespace ub
