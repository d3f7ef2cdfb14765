// Load on the backend server over loopback: simulated players sign in, read title data,
// complete shapes with verified strokes, post scores, read board pages and the rows around
// themselves, against a board seeded in bulk. Bounded in players and in time; prints
// requests per second and the median and 99th-percentile latency of each call.
//   bench_backend_load [--players N] [--seed-players N] [--connections N] [--seconds N]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <pqxx/pqxx>

#include "core/hint_calculator.h"
#include "core/pack_asset_reader.h"
#include "server/backend_server.h"
#include "services/backend_wire.h"
#include "tests/server/pg_cluster.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace ub;

struct Solution {
  int packId, shapeId;
  std::vector<int> stroke;
};

// Solves the pack's shapes in order until `count` strokes are found. Shapes the calculator finds
// no chain for are skipped, so fewer may come back.
std::vector<Solution> Solutions(int count) {
  std::ifstream in(std::string(UB_ASSET_DIR) + "/levels/pack_1.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const PackAssetReading reading = ReadPackAsset(text.str(), "pack_1.json");
  std::vector<Solution> out;
  for (const ShapeData& shape : reading.pack.shapeDatas) {
    HintCalculator hints;
    hints.SetupShape(shape);
    std::vector<int> stroke;
    if (hints.CanGoByChain({}, stroke)) out.push_back({reading.pack.packId, shape.shapeId, stroke});
    if (int(out.size()) == count) break;
  }
  return out;
}

// Fills the board with set-based statements, so a million players need only a handful of round
// trips.
void Seed(const std::string& database, int players) {
  const auto start = Clock::now();
  pqxx::connection c(database);
  {
    // One transaction holds all the rows, so a failure part way leaves none behind. Its scope must
    // end before the next transaction object opens on the same connection.
    pqxx::work t(c);
    t.exec_params("INSERT INTO accounts (player_id, device_id, created) "
                  "SELECT 'seed' || i, 'seed-device-' || i, 0 FROM generate_series(1, $1) i",
                  players);
    t.exec_params("INSERT INTO stat_values (name, version, player_id, value, seq) "
                  "SELECT 'score', 0, 'seed' || i, (random() * 300)::int, i FROM generate_series(1, $1) i",
                  players);
    // The rows above used sequence numbers 1 to `players`; this moves the sequence on so that the
    // next value drawn is `players` + 1.
    t.exec_params("SELECT setval('stat_seq', $1)", players);
    // The counts are derived from the rows just inserted, so the two tables agree. Scores run from
    // 0 to 300, which makes at most 301 groups.
    t.exec("INSERT INTO stat_counts (name, version, value, players) "
           "SELECT name, version, value, count(*) FROM stat_values GROUP BY name, version, value");
    t.commit();
  }
  // PostgreSQL refuses VACUUM inside a transaction block, hence the non-transactional object.
  // ANALYZE refreshes the planner's statistics after the bulk insert.
  pqxx::nontransaction n(c);
  n.exec("VACUUM ANALYZE");
  std::printf("seeded %d players in %.1f s\n", players, std::chrono::duration<double>(Clock::now() - start).count());
}

// Shared by all the client threads; the mutex guards both maps while they run.
struct Latencies {
  std::mutex mutex;
  std::map<std::string, std::vector<double>> ms;
  std::map<std::string, int> failures;
};

class Player {
 public:
  Player(httplib::Client& client, Latencies& out) : client_(client), out_(out) {}
  template <class Result, class Request>
  std::optional<Result> Call(const std::string& call, const Request& request) {
    httplib::Headers headers;
    if (!session_.empty()) headers.emplace(kSessionHeader, session_);
    // The clock starts before the request is encoded and stops before the answer is decoded, so a
    // latency includes writing the JSON but not reading it.
    const auto start = Clock::now();
    httplib::Result r = client_.Post(CallPath(call), headers, wire::WriteWire(wire::ToJson(request)), "application/json");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::lock_guard lock(out_.mutex);
    if (!r || r->status != 200) {
      // Failures are counted under keys such as "GetTitleData HTTP 500" or "GetTitleData no
      // answer" and add no latency, so the percentiles describe successful calls only.
      out_.failures[call + (r ? " HTTP " + std::to_string(r->status) : " no answer")]++;
      return std::nullopt;
    }
    out_.ms[call].push_back(ms);
    return wire::ReadWire<Result>(r->body);
  }
  // Empty until Play stores the login's ticket; from then on each call sends it as a header.
  std::string session_;

 private:
  httplib::Client& client_;
  Latencies& out_;
};

// Runs one player's whole session in sequence on the thread's client. The index makes the device
// id distinct, and a failed login ends the session since the later calls need its ticket.
void Play(httplib::Client& client, Latencies& out, int index, const std::vector<Solution>& solutions) {
  Player p(client, out);
  auto login = p.Call<LoginResult>("LoginWithDeviceId",
                                   DeviceIdLoginRequest{"", "load-" + std::to_string(index), true, std::nullopt});
  if (!login) return;
  p.session_ = login->SessionTicket;
  p.Call<TitleDataResult>("GetTitleData", TitleDataRequest{});
  for (int k = 0; k < int(solutions.size()); ++k) {
    const Solution& s = solutions[k];
    auto done = p.Call<ShapeCompletionResult>("ReportShapeCompletion", ShapeCompletionRequest{s.packId, s.shapeId, s.stroke});
    // Without an accepted completion there is no new score, so the post and the board reads are
    // skipped for this shape.
    if (!done) continue;
    // The score comes from the server's answer rather than a local count.
    const int score = done->VerifiedShapes;
    p.Call<StatisticsUpdateResult>(
        "UpdatePlayerStatistics",
        StatisticsUpdateRequest{{{"score", score}, {"score_daily", score}, {"score_weekly", score}}});
    // The start moves through 0, 100, 200 as k grows, so the reads do not all ask for the same
    // rows.
    p.Call<LeaderboardResult>("GetLeaderboard", LeaderboardRequest{"score", k == 0 ? 0 : 100 * k, 10, std::nullopt});
    p.Call<LeaderboardResult>("GetLeaderboardAroundPlayer", LeaderboardAroundPlayerRequest{"score", 10, std::nullopt});
  }
}

// Sorts the caller's vector in place. The rank is p times the size, rounded down: ten values give
// index 5 for the median and 9 for p = 0.99. The cap keeps p = 1 inside the vector.
double Percentile(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int players = 1000, seedPlayers = 1'000'000, connections = 32, seconds = 120, shapes = 3;
  // Arguments are taken in pairs: a last flag without a value is ignored, and an unknown flag is
  // skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (arg == "--players") players = value;
    else if (arg == "--seed-players") seedPlayers = value;
    else if (arg == "--connections") connections = value;
    else if (arg == "--seconds") seconds = value;
    else if (arg == "--shapes") shapes = value;
  }
  std::string error;
  // Declared before the server, so it is destroyed after it and the database outlives its user.
  std::unique_ptr<test::PgCluster> cluster = test::PgCluster::Start(error);
  if (!cluster) {
    std::fprintf(stderr, "backend_load: %s\n", error.c_str());
    return 1;
  }
  BackendServerSettings settings;
  settings.database = cluster->CreateDatabase("load");
  // Port 0 asks for any free port; the clients read the real one from the server.
  settings.port = 0;
  settings.assetsDir = UB_ASSET_DIR;
  std::unique_ptr<BackendServer> server = BackendServer::Start(settings, error);
  if (!server) {
    std::fprintf(stderr, "backend_load: %s\n", error.c_str());
    return 1;
  }
  Seed(settings.database, seedPlayers);
  const std::vector<Solution> solutions = Solutions(shapes);

  Latencies latencies;
  std::atomic<int> next{0};
  // Taken after seeding and solving, so neither uses up the time limit.
  const auto start = Clock::now(), deadline = start + std::chrono::seconds(seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < connections; ++c)
    threads.emplace_back([&] {
      httplib::Client client("127.0.0.1", server->port());
      // One client per thread with keep-alive lets each thread reuse its connection instead of
      // timing a new handshake per call.
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      // A call that gets nothing for ten seconds ends as "no answer" rather than holding up the
      // join.
      client.set_read_timeout(10, 0);
      // The shared counter gives each index to one thread. The deadline is checked between players
      // only, so a session already begun runs to its end and may pass it.
      for (int i; (i = next++) < players && Clock::now() < deadline;) Play(client, latencies, i, solutions);
    });
  for (std::thread& t : threads) t.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  // The threads are joined, so the maps can be read without the lock.
  size_t total = 0;
  for (auto& [call, v] : latencies.ms) total += v.size();
  // Each thread takes one index too many to learn that the players have run out, so 1000 players
  // on 32 connections leave the counter at 1032; hence the minimum.
  std::printf("%d players (%d done) on %d connections against %d seeded, %.1f s: %zu requests, %.0f requests/s\n",
              players, std::min(players, next.load()), connections, seedPlayers, elapsed, total, double(total) / elapsed);
  std::printf("%-28s %8s %10s %10s\n", "call", "count", "median ms", "p99 ms");
  for (auto& [call, v] : latencies.ms)
    std::printf("%-28s %8zu %10.2f %10.2f\n", call.c_str(), v.size(), Percentile(v, 0.5), Percentile(v, 0.99));
  for (const auto& [what, n] : latencies.failures) std::printf("failed: %s x%d\n", what.c_str(), n);

  // The HTTP layer alone, on the same connections: a call that touches no database.
  std::atomic<int> served{0};
  const auto httpStart = Clock::now();
  // The old thread objects are already joined, and joining them again below would throw.
  threads.clear();
  for (int c = 0; c < connections; ++c)
    threads.emplace_back([&] {
      httplib::Client client("127.0.0.1", server->port());
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      // A fixed count rather than a time limit: 32 connections make 16 000 requests.
      for (int i = 0; i < 500; ++i)
        if (auto r = client.Get("/health"); r && r->status == 200) ++served;
    });
  for (std::thread& t : threads) t.join();
  std::printf("HTTP layer alone: %.0f requests/s\n",
              served.load() / std::chrono::duration<double>(Clock::now() - httpStart).count());
  server->Stop();
  return 0;
}
