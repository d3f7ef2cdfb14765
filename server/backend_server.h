#pragma once
// The backend contract over HTTP: each call is a POST of its request as JSON to
// /v1/<call>, the session ticket in a header; the answer is the result as JSON, or an
// error {"code", "ErrorMessage"} with an HTTP status that says its kind. Holds no state a
// second copy of the server would need: every record is in PostgreSQL.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "server/pg_backend.h"
#include "server/pg_pool.h"
#include "server/rate_limiter.h"
#include "server/stroke_checker.h"

namespace httplib {
class Server;
}

namespace ub {

// Far above the largest call the game makes (its player data is a few KB), far below what
// would let one client hold much of the server's memory.
inline constexpr size_t kMaxRequestBytes = 1 << 20;

struct BackendServerSettings {
  std::string host = "127.0.0.1";
  int port = 8787;                  // 0: any free port
  std::string database;             // a libpq connection string
  std::filesystem::path assetsDir;  // levels/ for the strokes, backend/ for the title data
  std::function<int64_t()> clockMs;  // Unix milliseconds UTC; the system clock when empty
  std::optional<std::map<std::string, std::string>> titleData;  // instead of assets' backend/
  bool checkScores = true;
  double callsPerSecond = 20;  // per player (per login id before a session)
  double callBurst = 60;
  // Each open connection holds one while it is kept alive, and each holds at most one
  // database connection.
  int threads = 64;
};

struct HttpReply {
  int status = 200;
  std::string body;
};

class BackendServer {
 public:
  // Migrates the database, binds and serves on a thread of its own; nullptr, with the
  // reason, when any of it fails.
  static std::unique_ptr<BackendServer> Start(BackendServerSettings settings, std::string& error);
  ~BackendServer();

  int port() const { return port_; }
  // Serves until Stop; for a program whose main thread has nothing else to do.
  void Wait();
  void Stop();

  // The answer to one call, as the HTTP layer sends it.
  HttpReply Handle(std::string_view call, const std::string& session, std::string_view body);

 private:
  explicit BackendServer(BackendServerSettings settings);
  int64_t NowMs() const;

  BackendServerSettings settings_;
  PgPool pool_;
  StrokeChecker strokes_;
  PgBackend backend_;
  RateLimiter limiter_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::thread listener_;
};

// The HTTP status of an error code.
int HttpStatusOf(BackendErrorCode code);

}  // namespace ub
