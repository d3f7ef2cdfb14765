// The boards with 100 000 players: the embedded backend's page at the top, the middle and
// the end of the board, and a frame of the board screen scrolling through 2 400 loaded
// rows (a hundred pages paged in), its rows reused.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"
#include "online/nimbo_leaderboard_ui.h"
#include "platform/engine.h"
#include "scenes/leaderboard_screen.h"
#include "services/backend_database.h"

namespace {

using namespace ub;
constexpr int kPlayers = 100'000;

// The session belongs to the first seeded player, and now is the one timestamp passed to both the
// seeding and the page requests.
struct SeededBoard {
  std::unique_ptr<BackendDatabase> db;
  std::string session;
  int64_t now = 0;
};

// Built on the first call and then shared by the page benchmark's runs, so the 100 000 logins are
// paid once, before a timing loop starts.
SeededBoard& Board() {
  static SeededBoard board = [] {
    SeededBoard b;
    b.now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
    b.db = BackendDatabase::OpenInMemory(b.now);
    for (int i = 0; i < kPlayers; ++i) {
      auto login = b.db->LoginWithCustomId({"", "seed-" + std::to_string(i), true, std::nullopt}, b.now);
      if (!login.result) continue;
      if (i == 0) b.session = login.result->SessionTicket;
      // Scores fall from 100 000 for the first player to 1 for the last, so no two players tie.
      b.db->UpdatePlayerStatistics(login.result->SessionTicket, {{{"score", kPlayers - i}}}, b.now);
    }
    return b;
  }();
  return board;
}

void BM_BoardPage(benchmark::State& state) {
  SeededBoard& b = Board();
  const int start = int(state.range(0));
  for (auto _ : state) {
    auto page = b.db->GetLeaderboard(b.session, {"score", start, 24, std::nullopt}, b.now);
    benchmark::DoNotOptimize(page);
  }
  state.SetLabel("24 rows from position " + std::to_string(start) + " of " + std::to_string(kPlayers));
}
// The last start is 99 976, the highest that still leaves a full page of 24 when every login
// succeeded.
BENCHMARK(BM_BoardPage)->Arg(0)->Arg(kPlayers / 2)->Arg(kPlayers - 24)->Unit(benchmark::kMicrosecond);

void BM_BoardScreenScrollFrame(benchmark::State& state) {
  HeadlessDevice device;
  MemoryStore store;
  Engine engine(device, store, 1);
  GameObject& screen = CreateLeaderboardScreen(engine, nullptr);
  screen.SetActive(true);
  NimboLeaderboardUI& ui = *screen.GetComponent<NimboLeaderboardUI>();
  std::vector<LeaderboardEntry> rows;
  for (int i = 0; i < 2400; ++i) rows.push_back({"p" + std::to_string(i), "Player " + std::to_string(i), i, 5000 - i});
  ui.scroller->SetupData(rows);
  ScrollRect& scroll = *ui.scroller->scrollRect;
  float position = 1;
  for (auto _ : state) {
    // 2400 rows times 0.0005 is 1.2 rows, so a full pass takes about 2000 frames before the
    // position wraps from 0 back to 1.
    position -= 0.0005f;  // about one row a frame
    if (position < 0) position = 1;
    scroll.SetVerticalNormalizedPosition(position);
    device.Advance(1.0 / 60.0);
    engine.RunFrame();
  }
  // Counts the cells the scroller holds, not the 2400 entries given to it, so a small figure shows
  // rows being reused.
  state.counters["rows"] = double(ui.scroller->listCell.size());
}
BENCHMARK(BM_BoardScreenScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
