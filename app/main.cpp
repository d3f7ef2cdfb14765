// The game: a window on the desktop, or a headless run that draws into memory and can
// save its last frame, for machines without a display.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/data_dir.h"
#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/log.h"
#include "engine/render/surface_renderer.h"
#include "engine/sdl/sdl_device.h"
#include "engine/sqlite_store.h"
#include "scenes/test_card_scene.h"

namespace ub {
namespace {

constexpr const char* kUsage =
    "usage: unbroken [--data-dir DIR] [--headless] [--frames N] [--screenshot FILE.png] [--seed N] [--help]";

struct Options {
  std::filesystem::path dataDir;
  bool headless = false;
  std::optional<long long> frames;
  std::string screenshot;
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
    } else if (arg == "--frames") {
      long long n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 1) return error = "--frames needs a whole number of at least 1", false;
      o.frames = n;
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
  if (!o.screenshot.empty() && !o.headless) return error = "--screenshot needs --headless", false;
  return true;
}

void RegisterScenes(Engine& engine) { engine.RegisterScene(kTestCardScene, BuildTestCardScene); }

void StartGame(Engine& engine) {
  RegisterScenes(engine);
  engine.LoadScene(kTestCardScene);
}

int RunHeadless(const Options& o, KeyValueStore& store, uint64_t seed) {
  HeadlessDevice device;
  SurfaceRenderer renderer(device.ScreenSize());
  if (!renderer.ok()) {
    std::fprintf(stderr, "unbroken: cannot draw in memory\n");
    return 1;
  }
  device.SetRenderer(&renderer);
  Engine engine(device, store, seed);
  StartGame(engine);
  const long long frames = o.frames.value_or(1);
  for (long long i = 0; i < frames; ++i) {
    device.Advance(1.0 / 60.0);
    engine.RunFrame();
  }
  engine.Quit();  // saves the store
  if (o.screenshot.empty()) {
    std::printf("unbroken: ran %lld frame%s headless\n", frames, frames == 1 ? "" : "s");
    return 0;
  }
  if (!renderer.SavePng(o.screenshot)) {
    std::fprintf(stderr, "unbroken: cannot write %s\n", o.screenshot.c_str());
    return 1;
  }
  std::printf("unbroken: wrote %s (%dx%d) after %lld frame%s\n", o.screenshot.c_str(), renderer.size().x,
              renderer.size().y, frames, frames == 1 ? "" : "s");
  return 0;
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
  {
    Engine engine(*device, store, seed);
    device->Attach(engine);
    StartGame(engine);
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
  return 0;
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
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(dataDir / "store.db");
  if (!store) {
    std::fprintf(stderr, "unbroken: cannot open the store at %s\n", (dataDir / "store.db").c_str());
    return 1;
  }
  const uint64_t seed =
      o.seed.value_or(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
  return o.headless ? RunHeadless(o, *store, seed) : RunWindow(o, dataDir, *store, seed);
}

}  // namespace
}  // namespace ub

int main(int argc, char** argv) { return ub::Main(argc, argv); }
