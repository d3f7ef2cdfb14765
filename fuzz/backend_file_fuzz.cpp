// Writes arbitrary bytes as the embedded backend's file and starts from it as the game
// does: the account printer reads it without writing, the backend opens it (moving a
// damaged one aside, never deleting it) and serves a sign-in, player data, a score and a
// board. The folder is writable, so whatever the file held the backend must end up
// working, and a reopened backend must know the same player.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_world.h"
#include "services/backend_database.h"
#include "services/embedded_backend.h"

namespace ub {
namespace {

namespace fs = std::filesystem;
constexpr const char* kStamp = "20260101_120000";

// The answer of one call, drained from the queue as the frame loop would.
template <class Result, class Call>
std::optional<Result> Await(MainQueue& queue, Call call) {
  std::optional<Result> result;
  bool answered = false;
  call([&](const Result& r) { result = r, answered = true; }, [&](const BackendError&) { answered = true; });
  while (!answered) {
    queue.Drain();
    if (!answered) std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return result;
}

std::string SignIn(MainQueue& queue, EmbeddedBackend& backend, std::string* session) {
  std::optional<LoginResult> login = Await<LoginResult>(queue, [&](auto ok, auto fail) {
    backend.LoginWithDeviceId({"", "fuzz-device", true, LoginInfoRequest{true}}, ok, fail);
  });
  UB_FUZZ_CHECK(login && !login->PlayerId.empty());
  if (session) *session = login->SessionTicket;
  return login->PlayerId;
}

}  // namespace
}  // namespace ub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  fuzz::QuietLog();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path folder = fuzz::FreshFolder("backend");
  const fs::path file = folder / "backend.db";
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  (void)ReadAccountOfDevice(file, "fuzz-device", nullptr);
  UB_FUZZ_CHECK(fuzz::Bytes(file) == bytes);

  MainQueue queue;
  std::string player, session;
  {
    std::unique_ptr<EmbeddedBackend> backend = EmbeddedBackend::OpenForGame(queue, file, folder / "none", kStamp);
    UB_FUZZ_CHECK(backend);
    const fs::path aside = folder / (std::string("backend.db.damaged-") + kStamp);
    if (fs::exists(aside)) UB_FUZZ_CHECK(fuzz::Bytes(aside) == bytes);
    player = SignIn(queue, *backend, &session);
    UB_FUZZ_CHECK(Await<UserDataUpdateResult>(queue, [&](auto ok, auto fail) {
      backend->UpdateUserData(session, {{{"userPlayData", "fuzz"}}}, ok, fail);
    }));
    std::optional<UserDataResult> data = Await<UserDataResult>(
        queue, [&](auto ok, auto fail) { backend->GetUserData(session, {{"userPlayData"}}, ok, fail); });
    UB_FUZZ_CHECK(data && data->Data.count("userPlayData") && data->Data.at("userPlayData").Value == "fuzz");
    UB_FUZZ_CHECK(Await<StatisticsUpdateResult>(queue, [&](auto ok, auto fail) {
      backend->UpdatePlayerStatistics(session, {{{"score", 5}, {"score_daily", 5}}}, ok, fail);
    }));
    for (const char* statistic : {"score", "score_daily", "score_weekly"}) {
      UB_FUZZ_CHECK(Await<LeaderboardResult>(
          queue, [&](auto ok, auto fail) { backend->GetLeaderboard(session, {statistic, 0, 100, {}}, ok, fail); }));
      UB_FUZZ_CHECK(Await<LeaderboardResult>(queue, [&](auto ok, auto fail) {
        backend->GetLeaderboardAroundPlayer(session, {statistic, 3, {}}, ok, fail);
      }));
    }
    (void)Await<PlayerStatisticsResult>(queue,
                                        [&](auto ok, auto fail) { backend->GetPlayerStatistics(session, {}, ok, fail); });
  }
  std::unique_ptr<EmbeddedBackend> reopened = EmbeddedBackend::OpenForGame(queue, file, folder / "none", kStamp);
  UB_FUZZ_CHECK(reopened);
  UB_FUZZ_CHECK(SignIn(queue, *reopened, nullptr) == player);
  return 0;
}
