// The game: a window on the desktop, or a headless run that draws into memory and can
// save its last frame, for machines without a display.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/autoplay.h"
#include "app/game_backend.h"
#include "app/print_leaderboard.h"
#include "services/http_backend.h"
#include "app/game_services.h"
#include "app/print_events.h"
#include "app/scenario_runner.h"
#include "app/stored_progress.h"
#include "engine/data_dir.h"
#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/log.h"
#include "engine/render/surface_renderer.h"
#include "engine/sdl/device_id_file.h"
#include "engine/sdl/sdl_device.h"
#include "engine/sqlite_store.h"
#include "engine/text_asset.h"
#include "scenes/app_start.h"

namespace ub {
namespace {

#ifndef UB_ASSET_DIR
#define UB_ASSET_DIR "assets"
#endif

constexpr const char* kUsage =
    "usage: unbroken [--data-dir DIR] [--assets-dir DIR] [--headless] [--frames N] [--screenshot FILE.png] "
    "[--autoplay N] [--scenario FILE] [--screenshot-dir DIR] [--seed N] [--offline] [--backend http://HOST:PORT] [--print-progress] "
    "[--print-account] [--print-leaderboard NAME [--version N]] [--print-events [--since YYYY-MM-DD]] [--help]";

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir = UB_ASSET_DIR;
  bool printProgress = false;
  bool printAccount = false;
  std::string printLeaderboard;  // a board's statistic name
  std::optional<int> boardVersion;
  bool printEvents = false;
  std::optional<std::string> since;  // for --print-events
  bool offline = false;  // the backend answers as without a network
  std::string backendUrl;  // a backend server instead of the embedded backend
  bool headless = false;
  std::optional<long long> frames;
  std::string screenshot;
  std::optional<int> autoplay;  // shapes to play through injected input
  std::filesystem::path scenario;
  std::filesystem::path screenshotDir;
  std::optional<uint64_t> seed;
  bool help = false;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// False, with the reason, on anything it does not understand.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--data-dir") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--data-dir needs a folder", false;
      o.dataDir = std::string(v);
    } else if (arg == "--assets-dir") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--assets-dir needs a folder", false;
      o.assetsDir = std::string(v);
    } else if (arg == "--print-progress") {
      o.printProgress = true;
    } else if (arg == "--print-account") {
      o.printAccount = true;
    } else if (arg == "--print-leaderboard") {
      if (!value(v)) return false;
      if (v != "score" && v != "score_daily" && v != "score_weekly")
        return error = "--print-leaderboard needs score, score_daily or score_weekly", false;
      o.printLeaderboard = std::string(v);
    } else if (arg == "--version") {
      int n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 0) return error = "--version needs a whole number of at least 0", false;
      o.boardVersion = n;
    } else if (arg == "--print-events") {
      o.printEvents = true;
    } else if (arg == "--since") {
      if (!value(v)) return false;
      o.since = std::string(v);
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--backend") {
      if (!value(v) || !HttpBackend::IsUsableUrl(std::string(v))) return error = "--backend needs http://HOST:PORT", false;
      o.backendUrl = std::string(v);
    } else if (arg == "--frames") {
      long long n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 1) return error = "--frames needs a whole number of at least 1", false;
      o.frames = n;
    } else if (arg == "--autoplay") {
      int n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 1) return error = "--autoplay needs a whole number of shapes, at least 1", false;
      o.autoplay = n;
    } else if (arg == "--scenario") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--scenario needs a file", false;
      o.scenario = std::string(v);
    } else if (arg == "--screenshot-dir") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--screenshot-dir needs a folder", false;
      o.screenshotDir = std::string(v);
    } else if (arg == "--screenshot") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--screenshot needs a file name", false;
      o.screenshot = std::string(v);
    } else if (arg == "--seed") {
      uint64_t n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n)) return error = "--seed needs a whole number", false;
      o.seed = n;
    } else {
      error = "unknown option " + std::string(arg);
      return false;
    }
  }
  if (o.since && !o.printEvents) return error = "--since needs --print-events", false;
  if (o.boardVersion && o.printLeaderboard.empty()) return error = "--version needs --print-leaderboard", false;
  if (!o.screenshot.empty() && !o.headless) return error = "--screenshot needs --headless", false;
  if ((o.autoplay || !o.scenario.empty() || !o.screenshotDir.empty()) && !o.headless)
    return error = "--autoplay, --scenario and --screenshot-dir need --headless", false;
  if (!o.backendUrl.empty() && (!o.scenario.empty() || o.offline))
    return error = "--backend does not go with --scenario or --offline", false;
  if (o.autoplay && !o.scenario.empty()) return error = "--autoplay and --scenario do not go together", false;
  if (!o.screenshotDir.empty() && !o.autoplay && o.scenario.empty())
    return error = "--screenshot-dir needs --autoplay or --scenario", false;
  return true;
}

// A run's exit status made worse by what the player would have seen on screen: files that
// give nothing to play, or progress that could not be saved when the game closed.
int Outcome(int status, bool playable, const KeyValueStore& store) {
  if (!playable) {
    std::fprintf(stderr, "unbroken: the game's files are damaged, so there is nothing to play; the log names them\n");
    status = 1;
  }
  if (store.saveFailing()) {
    std::fprintf(stderr, "unbroken: progress could not be saved; the changes of this run are lost\n");
    status = 1;
  }
  return status;
}

std::string FileStamp();

int RunHeadless(const Options& o, const std::filesystem::path& dataDir, KeyValueStore& store, uint64_t seed) {
  HeadlessDevice device;
  device.FollowWallClock();
  device.SetDeviceId(LoadOrCreateDeviceId(dataDir));
  SurfaceRenderer renderer(device.ScreenSize());
  if (!renderer.ok()) {
    std::fprintf(stderr, "unbroken: cannot draw in memory\n");
    return 1;
  }
  Engine engine(device, store, seed);
  GameBackend backend = o.backendUrl.empty()
                            ? OpenGameBackend(engine.mainQueue(), dataDir, o.assetsDir, FileStamp(), o.offline)
                            : OpenRemoteBackend(engine.mainQueue(), o.backendUrl);
  GameServices services(engine, dataDir, backend.active());
  const bool playable = StartGame(engine, o.assetsDir, backend.client.get(), services.view());
  // Headless frames run far faster than real ones; the backend answers within a frame, as
  // it would in play, so a run repeats and its log shows the sign-in.
  auto waitForBackend = [&] {
    if (backend.embedded) backend.embedded->WaitUntilIdle();
  };
  if (o.autoplay) {
    const int result =
        playable ? RunAutoplay(engine, device, renderer, *o.autoplay, o.screenshotDir, waitForBackend) : 1;
    engine.Quit();  // saves the store
    return Outcome(result, playable, store);
  }
  const long long frames = o.frames.value_or(1);
  for (long long i = 0; i < frames; ++i) {
    // A frame in software costs tens of milliseconds; only the one saved is drawn.
    if (i + 1 == frames && !o.screenshot.empty()) device.SetRenderer(&renderer);
    waitForBackend();
    device.Advance(1.0 / 60.0);
    engine.RunFrame();
  }
  engine.Quit();  // saves the store
  if (o.screenshot.empty()) {
    std::printf("unbroken: ran %lld frame%s headless\n", frames, frames == 1 ? "" : "s");
    return Outcome(0, playable, store);
  }
  if (!renderer.SavePng(o.screenshot)) {
    std::fprintf(stderr, "unbroken: cannot write %s\n", o.screenshot.c_str());
    return 1;
  }
  std::printf("unbroken: wrote %s (%dx%d) after %lld frame%s\n", o.screenshot.c_str(), renderer.size().x,
              renderer.size().y, frames, frames == 1 ? "" : "s");
  return Outcome(0, playable, store);
}

int RunWindow(const Options& o, const std::filesystem::path& dataDir, KeyValueStore& store, uint64_t seed) {
  std::string error;
  std::unique_ptr<SdlDevice> device = SdlDevice::Create(dataDir, &error);
  if (!device) {
    std::fprintf(stderr,
                 "unbroken: no display available (%s); run headless with: "
                 "unbroken --headless --frames 60 --screenshot out.png\n",
                 error.c_str());
    return 1;
  }
  bool playable = false;
  {
    Engine engine(*device, store, seed);
    device->Attach(engine);
    GameBackend backend = o.backendUrl.empty()
                              ? OpenGameBackend(engine.mainQueue(), dataDir, o.assetsDir, FileStamp(), o.offline)
                              : OpenRemoteBackend(engine.mainQueue(), o.backendUrl);
    GameServices services(engine, dataDir, backend.active());
    playable = StartGame(engine, o.assetsDir, backend.client.get(), services.view());
    long long frames = 0;
    while (!engine.quitRequested() && !device->quitRequested()) {
      const double start = device->RealSeconds();
      engine.RunFrame();
      if (o.frames && ++frames >= *o.frames) engine.Quit();
      // Sleep what is left of the frame; vsync may already have taken it.
      const int fps = engine.time().targetFrameRate;
      const double rest = fps > 0 ? start + 1.0 / fps - device->RealSeconds() : 0;
      if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    engine.Quit();  // saves the store, also when the device was asked to close
    device->Detach();
  }
  return Outcome(0, playable, store);
}

// Local time as 20240131-235959, for the names of files kept aside.
std::string FileStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Prints the stored progress record as it is stored, or what a new player starts with when
// there is none; notes go to stderr so stdout stays JSON. The store is only read, so this
// is safe while the game runs.
int PrintProgress(const std::filesystem::path& dataDir) {
  const StoredProgress progress = ReadStoredProgress(dataDir);
  switch (progress.state) {
    case StoredProgress::State::NoStore:
      std::fprintf(stderr, "unbroken: %s\n", progress.error.c_str());
      return 1;
    case StoredProgress::State::None:
      std::fprintf(stderr, "unbroken: no progress is stored in %s; a new player starts with:\n", dataDir.c_str());
      break;
    case StoredProgress::State::Unreadable:
      std::fprintf(stderr,
                   "unbroken: the stored progress record is unreadable (%s); the game will keep it under a "
                   "backup key and start a new player. The stored text:\n",
                   progress.error.c_str());
      std::printf("%s\n", progress.text.c_str());
      return 1;
    case StoredProgress::State::Stale:
      // What is printed may be older than what the game last saved: not a reading to trust.
      std::fprintf(stderr, "unbroken: %s; the record as the file holds it:\n", progress.error.c_str());
      std::printf("%s\n", progress.text.c_str());
      return 1;
    case StoredProgress::State::Stored:
      for (const std::string& repair : progress.repairs)
        std::fprintf(stderr, "unbroken: the game will mend the stored record: %s\n", repair.c_str());
      break;
  }
  std::printf("%s\n", progress.text.c_str());
  return 0;
}

// The store is opened by each life of the game the scenario plays, not here.
int RunScenarioFile(const Options& o, const std::filesystem::path& dataDir, uint64_t seed) {
  std::optional<std::string> text = ReadTextFile(o.scenario);
  if (!text) {
    std::fprintf(stderr, "unbroken: cannot read the scenario %s\n", o.scenario.c_str());
    return 1;
  }
  ScenarioSettings settings;
  settings.fileName = o.scenario.string();
  settings.dataDir = dataDir;
  settings.assetsDir = o.assetsDir;
  if (!o.screenshotDir.empty()) settings.screenshotDir = o.screenshotDir;
  settings.seed = seed;
  settings.storeStamp = FileStamp();
  settings.networkOn = !o.offline;
  Log::SetEcho(false);  // the report keeps the game's last lines when a line fails
  return RunScenarioText(*text, settings, stdout, stderr);
}

int Main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "unbroken: %s; %s\n", error.c_str(), kUsage);
    return 2;
  }
  if (o.help) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  const std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  if (o.printProgress) return PrintProgress(dataDir);
  if (o.printAccount) return PrintAccount(dataDir);
  if (!o.printLeaderboard.empty())
    return PrintLeaderboard({dataDir, o.assetsDir, o.backendUrl, o.printLeaderboard, o.boardVersion});
  if (o.printEvents) return PrintEvents(dataDir, o.since);
  // A scenario repeats exactly, so its seed is fixed unless given.
  if (!o.scenario.empty()) return RunScenarioFile(o, dataDir, o.seed.value_or(1));
  // Never fails: without a writable store the game runs on one in memory.
  std::unique_ptr<KeyValueStore> store = OpenGameStore(dataDir / "store.db", FileStamp());
  const uint64_t seed =
      o.seed.value_or(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
  return o.headless ? RunHeadless(o, dataDir, *store, seed) : RunWindow(o, dataDir, *store, seed);
}

}  // namespace
}  // namespace ub

int main(int argc, char** argv) { return ub::Main(argc, argv); }
