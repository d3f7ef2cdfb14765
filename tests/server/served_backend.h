#pragma once
// The game's HTTP client on a backend server of its own, in this process, on a new
// database of the shared test cluster and a free loopback port.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "server/backend_server.h"
#include "services/http_backend.h"
#include "tests/server/pg_cluster.h"

namespace ub::test {

// A database name not used before in this process.
inline std::string FreshDatabaseName() {
  static std::atomic<int> next{0};
  return "t" + std::to_string(getpid()) + "_" + std::to_string(next++);
}

// settings.database is filled in; nullptr (and a failed test) when anything fails.
inline std::unique_ptr<BackendServer> StartServer(BackendServerSettings settings) {
  PgCluster* cluster = SharedCluster();
  if (!cluster) return nullptr;
  settings.database = cluster->CreateDatabase(FreshDatabaseName());
  EXPECT_FALSE(settings.database.empty());
  settings.host = "127.0.0.1";
  settings.port = 0;
  settings.assetsDir = UB_ASSET_DIR;
  std::string error;
  std::unique_ptr<BackendServer> server = BackendServer::Start(std::move(settings), error);
  EXPECT_TRUE(server) << error;
  return server;
}

inline HttpBackendSettings ClientOf(const BackendServer& server) {
  HttpBackendSettings settings;
  settings.url = "http://127.0.0.1:" + std::to_string(server.port());
  return settings;
}

class ServedBackend : public HttpBackend {
 public:
  ServedBackend(MainQueue& queue, std::unique_ptr<BackendServer> server)
      : HttpBackend(queue, ClientOf(*server)), server_(std::move(server)) {}
  ~ServedBackend() override {
    Close();  // first: the server waits for open connections as it stops
    server_->Stop();
  }
  BackendServer& server() { return *server_; }

 private:
  std::unique_ptr<BackendServer> server_;
};

}  // namespace ub::test
