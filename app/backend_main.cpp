// unbroken-backend: the game's backend as an HTTP server on PostgreSQL.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/backend_server.h"

namespace {

constexpr const char* kUsage =
    "usage: unbroken-backend --database CONNINFO [--listen HOST] [--port PORT] [--assets DIR]\n"
    "  CONNINFO: a libpq connection string, e.g. \"host=/tmp/pg dbname=unbroken\"\n";

// A volatile sig_atomic_t is what a signal handler may portably write, and it makes the main loop
// read the flag afresh each time.
volatile std::sig_atomic_t gStop = 0;

}  // namespace

int main(int argc, char** argv) {
  ub::BackendServerSettings settings;
  // Set before the arguments are read, so --assets can replace it.
  settings.assetsDir = UB_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but stands last matches no branch and ends in the
    // unknown-option message with exit code 2.
    const bool hasValue = i + 1 < argc;
    if (arg == "--database" && hasValue) {
      settings.database = argv[++i];
    } else if (arg == "--listen" && hasValue) {
      settings.host = argv[++i];
    } else if (arg == "--port" && hasValue) {
      char* end = nullptr;
      const long port = std::strtol(argv[++i], &end, 10);
      // The whole text has to be a number: "80x" stops at the x and is refused, as is 65536.
      if (*end != '\0' || port < 0 || port > 65535) {
        std::fprintf(stderr, "unbroken-backend: bad port %s\n%s", argv[i], kUsage);
        return 2;
      }
      settings.port = int(port);
    } else if (arg == "--assets" && hasValue) {
      settings.assetsDir = argv[++i];
    } else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "unbroken-backend: unknown option %s\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (settings.database.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string error;
  std::unique_ptr<ub::BackendServer> server = ub::BackendServer::Start(settings, error);
  // Exit code 1 means the server did not start; 2 is kept for bad arguments.
  if (!server) {
    std::fprintf(stderr, "unbroken-backend: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening on http://%s:%d\n", settings.host.c_str(), server->port());
  // Output to a pipe or file is buffered in blocks, so without the flush a process waiting for
  // this line might not see it while the server runs.
  std::fflush(stdout);
  // The signal only sets a flag; the main thread stops the server in order.
  std::signal(SIGINT, [](int) { gStop = 1; });
  std::signal(SIGTERM, [](int) { gStop = 1; });
  while (!gStop) {
    // Sleeps a tenth of a second per round, which bounds how long a stop request waits if another
    // thread takes the signal.
    struct timespec pause{0, 100'000'000};
    nanosleep(&pause, nullptr);
  }
  server->Stop();
  return 0;
}
