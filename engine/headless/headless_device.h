#pragma once
// The device for tests and headless runs: a clock moved by hand, injected pointers,
// recorded sounds and addresses, switches for the network, and optional drawing.
#include <memory>
#include <string>
#include <vector>

#include "../device.h"
#include "../frame_renderer.h"
#include "../wall_clock.h"

namespace ub {

class GlyphCoverage;

struct PlayedSound {
  std::string clip;
  float volume;
  bool loop;
  uint64_t voice;
  double atSeconds;
};

class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(Int2 screenSize = {720, 1280});
  ~HeadlessDevice() override;

  // --- Clock ---
  void Advance(double seconds) { now_ += seconds; }
  double RealSeconds() const override { return now_; }
  // A fixed date for tests; a headless run of the game follows the machine's clock instead,
  // so what it stamps with the date (backup keys, day counts) is true.
  void SetLocalNow(const LocalDateTime& now) { localNow_ = now, wallClock_ = false; }
  void FollowWallClock() { wallClock_ = true; }
  LocalDateTime LocalNow() const override { return wallClock_ ? WallClockNow() : localNow_; }

  // --- Input, in screen pixels (origin bottom left) ---
  void Press(int pointerId, Vec2 position) { Push({InputKind::PointerDown, pointerId, position}); }
  void Move(int pointerId, Vec2 position) { Push({InputKind::PointerMove, pointerId, position}); }
  void Release(int pointerId, Vec2 position) { Push({InputKind::PointerUp, pointerId, position}); }
  // Wheel notches over a point: y > 0 away from the user.
  void Wheel(Vec2 position, Vec2 notches) { Push({InputKind::Wheel, 0, position, notches}); }
  void PressBack() { Push({InputKind::Back}); }
  // Typing: committed text (UTF-8), a composition in progress, an editing key.
  void Type(const std::string& text) { Push({InputKind::Text, 0, {}, {}, text}); }
  void Compose(const std::string& text) { Push({InputKind::TextEditing, 0, {}, {}, text}); }
  void PressKey(EditKey key) { Push({InputKind::EditKey, 0, {}, {}, {}, key}); }
  void SetTextInputActive(bool active) override { textInputActive_ = active; }
  bool textInputActive() const { return textInputActive_; }
  bool CanDrawCharacter(char32_t c) const override;
  void Pause() { Push({InputKind::Pause}); }
  void Resume() { Push({InputKind::Resume}); }
  void SetScreenSize(Int2 size) {
    screenSize_ = size;
    Push({InputKind::Resize});
  }
  void PollInput(std::vector<InputEvent>& out) override;
  Int2 ScreenSize() const override { return screenSize_; }

  // --- Sound ---
  uint64_t PlayClip(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopVoice(uint64_t voice) override { stopped_.push_back(voice); }
  const std::vector<PlayedSound>& played() const { return played_; }
  const std::vector<uint64_t>& stoppedVoices() const { return stopped_; }

  // --- Services of the machine ---
  void SetDeviceId(std::string id) { deviceId_ = std::move(id); }
  std::string DeviceId() const override { return deviceId_; }
  void SetInternetReachable(bool reachable) { internet_ = reachable; }
  bool InternetReachable() const override { return internet_; }
  bool OpenUrl(const std::string& url) override;
  const std::vector<std::string>& openedUrls() const { return opened_; }
  bool SetClipboardText(const std::string& text) override {
    clipboard_ = text;
    return true;
  }
  const std::string& clipboard() const { return clipboard_; }
  std::string ClipboardText() const override { return clipboard_; }
  void RequestQuit() override { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- Drawing: nothing is drawn unless a renderer is set ---
  void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
  void Render(Engine& engine) override;

 private:
  void Push(InputEvent e) { queued_.push_back(e); }

  double now_ = 0;
  LocalDateTime localNow_{2026, 1, 1, 12, 0, 0};
  bool wallClock_ = false;
  Int2 screenSize_;
  std::vector<InputEvent> queued_;
  std::vector<PlayedSound> played_;
  std::vector<uint64_t> stopped_;
  uint64_t nextVoice_ = 1;
  std::string deviceId_ = "headless-device";
  bool internet_ = true;
  std::vector<std::string> opened_;
  std::string clipboard_;
  bool textInputActive_ = false;
  mutable std::unique_ptr<GlyphCoverage> glyphs_;  // the game's fonts, opened on first ask
  bool quitRequested_ = false;
  FrameRenderer* renderer_ = nullptr;
};

}  // namespace ub
