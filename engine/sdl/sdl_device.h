#pragma once
// The device for play: an SDL window with its renderer, mouse and touch input, the sound
// card and the machine's clock, browser and data folder.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "../device.h"
#include "audio_mixer.h"
#include "sdl_input.h"

struct SDL_Window;
union SDL_Event;

namespace ub {

class GlyphCoverage;
class WindowRenderer;

class SdlDevice : public Device {
 public:
  static constexpr Int2 kWindowSize{450, 800};  // window units; portrait

  // nullptr, with the reason in `error`, when there is no display or no window can be
  // made. Without a sound card the device stays silent (an error in the log, once).
  // The device id is kept in `dataDir`.
  static std::unique_ptr<SdlDevice> Create(const std::filesystem::path& dataDir, std::string* error);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  // The engine told at once when the app goes to the background or is ended by the
  // system, from SDL's event filter, before the event reaches the queue.
  void Attach(Engine& engine) { engine_ = &engine; }
  void Detach() { engine_ = nullptr; }  // before the engine goes

  double RealSeconds() const override;
  LocalDateTime LocalNow() const override;
  void PollInput(std::vector<InputEvent>& out) override;
  Int2 ScreenSize() const override;

  // The clip is copied for the voice, so the caller's clip may go at once.
  uint64_t PlayClip(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopVoice(uint64_t voice) override;
  bool audioOpen() const { return audio_ != 0; }

  std::string DeviceId() const override { return deviceId_; }
  bool InternetReachable() const override { return true; }
  bool OpenUrl(const std::string& url) override;
  bool SetClipboardText(const std::string& text) override;
  std::string ClipboardText() const override;
  void SetTextInputActive(bool active) override;
  bool CanDrawCharacter(char32_t c) const override;
  void RequestQuit() override { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void Render(Engine& engine) override;

 private:
  SdlDevice() = default;
  void OpenAudio();
  static int EventFilter(void* self, SDL_Event* event);
  static void AudioCallback(void* self, unsigned char* stream, int bytes);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowRenderer> renderer_;
  mutable std::unique_ptr<GlyphCoverage> glyphs_;  // made on first ask
  SdlInput input_;
  std::string deviceId_;
  uint64_t counterStart_ = 0;
  double counterFrequency_ = 1;
  std::atomic<Engine*> engine_ = nullptr;
  bool quitRequested_ = false;

  uint32_t audio_ = 0;  // SDL audio device id; 0 when silent
  std::unique_ptr<AudioMixer> mixer_;
  int audioChannels_ = 1;
};

}  // namespace ub
