#pragma once
// An engine on a device that draws nothing and plays nothing, for targets that run game
// components: a clock that moves only by Frames, and pointer input queued by hand. The log
// stays quiet, since a fuzzer runs millions of inputs and most of them are meant to be
// refused.
#include <memory>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"

namespace ub::fuzz {

class QuietDevice : public Device {
 public:
  double RealSeconds() const override { return now; }
  LocalDateTime LocalNow() const override { return {2026, 1, 1, 12, 0, 0}; }
  void PollInput(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
  }
  Int2 ScreenSize() const override { return {720, 1280}; }
  uint64_t PlayClip(std::shared_ptr<const AudioClip>, float, bool) override { return ++voices; }
  void StopVoice(uint64_t) override {}
  std::string DeviceId() const override { return "fuzz-device"; }
  bool InternetReachable() const override { return false; }
  bool OpenUrl(const std::string&) override { return false; }
  void RequestQuit() override {}
  void Render(Engine&) override {}

  double now = 0;
  uint64_t voices = 0;
  std::vector<InputEvent> queued;
};

struct FuzzWorld {
  explicit FuzzWorld(KeyValueStore& s) : store(s), engine(device, store, 1) {}

  // Frames of `seconds` each; a wait of game time can take a few long frames.
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
      device.now += seconds;
      engine.RunFrame();
    }
  }
  void Pointer(InputKind kind, Vec2 at) { device.queued.push_back({kind, 0, at}); }

  QuietDevice device;
  KeyValueStore& store;
  Engine engine;
};

// Mutes the log's echo for the whole run (lines still reach captures).
inline void QuietLog() {
  static const bool muted = (Log::SetEcho(false), true);
  (void)muted;
}

}  // namespace ub::fuzz
