/*
 * Reads a leaderboard outside the game, with no engine running. The device id in the data folder
 * picks the player; the sign-in has to succeed before either board request is made. Each call is
 * asynchronous and is turned into a plain wait on a local queue. The first rows are printed, then
 * the player's own row, and the first failure ends the run with status 1.
 */
#include "app/print_leaderboard.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game_backend.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "engine/sdl/device_id_file.h"
#include "platform/json.h"

namespace ub {
namespace {

// Waits on the queue for one answer; a backend that never answers is given up on.
template <class Result, class Call>
std::optional<Result> AwaitAnswer(MainQueue& queue, Call call, BackendError& error) {
  // A failure leaves this empty and fills `error`, so callers need to test only the returned
  // value.
  std::optional<Result> result;
  bool answered = false;
  call([&](const Result& r) { result = r, answered = true; }, [&](const BackendError& e) { error = e, answered = true; });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!answered && std::chrono::steady_clock::now() < giveUp) {
    // No game loop drains the queue here, so the answers are taken on this thread, with a short
    // sleep between tries.
    queue.Drain();
    if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Giving up after 60 seconds is reported like any failed call, so `error` has a message to
  // print.
  if (!answered) error = {BackendErrorCode::ConnectionError, "no answer"};
  return result;
}

void PrintRow(const LeaderboardEntry& entry, int version, bool own) {
  OrderedJson line = {{"Position", entry.Position},
                      {"DisplayName", entry.DisplayName},
                      {"StatValue", entry.StatValue},
                      {"Version", version},
                      {"PlayerId", entry.PlayerId}};
  if (own) line["Own"] = true;
  // Compact output keeps a row on one line. Bytes that are not valid UTF-8, in a display name for
  // instance, are replaced; the default handler would throw.
  std::printf("%s\n", line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace).c_str());
}

int Fail(const std::string& what, const BackendError& error) {
  std::fprintf(stderr, "unbroken: %s: %s\n", what.c_str(), error.ErrorMessage.c_str());
  return 1;
}

}  // namespace

int PrintLeaderboard(const PrintLeaderboardOptions& o) {
  const std::optional<std::string> deviceId = ReadDeviceId(o.dataDir);
  if (!deviceId) {
    std::fprintf(stderr, "unbroken: no player in %s: the game has not run there yet\n", o.dataDir.c_str());
    return 1;
  }
  Log::SetEcho(false);  // stdout is for the rows
  // Declared before the backend that answers on it, so it is destroyed after the backend.
  MainQueue queue;
  GameBackend backend = o.backendUrl.empty() ? OpenGameBackend(queue, o.dataDir, o.assetsDir, "print", false)
                                             : OpenRemoteBackend(queue, o.backendUrl);
  if (!backend.client) {
    std::fprintf(stderr, "unbroken: cannot open the backend\n");
    return 1;
  }
  BackendClient& client = *backend.client;
  client.titleId = "unbroken";
  BackendError error;
  // The folder's player only: no account is made for a device the backend has not seen.
  if (!AwaitAnswer<LoginResult>(queue, [&](auto ok, auto fail) {
        client.LoginWithDeviceId({"", *deviceId, false, std::nullopt}, ok, fail);
      }, error))
    return Fail("cannot sign in as the player of " + o.dataDir.string(), error);

  LeaderboardRequest page{o.name, 0, kMaxLeaderboardResults, o.version};
  const std::optional<LeaderboardResult> rows =
      AwaitAnswer<LeaderboardResult>(queue, [&](auto ok, auto fail) { client.GetLeaderboard(page, ok, fail); }, error);
  if (!rows) return Fail("cannot read the board " + o.name, error);
  // The version printed is the one in the answer, since the request may name none.
  for (const LeaderboardEntry& entry : rows->Leaderboard) PrintRow(entry, rows->Version, false);

  // Asks for a single row around the player, which is the player's own. It is printed even when
  // the first rows already held it.
  LeaderboardAroundPlayerRequest around{o.name, 1, o.version};
  const std::optional<LeaderboardResult> own = AwaitAnswer<LeaderboardResult>(
      queue, [&](auto ok, auto fail) { client.GetLeaderboardAroundPlayer(around, ok, fail); }, error);
  if (!own) return Fail("cannot read the player's row of " + o.name, error);
  if (own->Leaderboard.empty()) {
    std::fprintf(stderr, "unbroken: the player has no row on %s\n", o.name.c_str());
    // A player without a row is a normal result: the board was read, so the status is 0.
    return 0;
  }
  PrintRow(own->Leaderboard.front(), own->Version, true);
  return 0;
}

}  // namespace ub
