/*
 * Connects the engine to SDL: it opens video, window, renderer and sound, then serves time, input,
 * audio, clipboard and links. Create builds these in order and hands out the device only when
 * window and renderer exist; missing sound does not stop it. Events go from PollInput through
 * SdlInput to the caller, except that the event filter tells the attached engine about
 * backgrounding at once. The mixer is shared with SDL's audio thread, so the game's side locks the
 * audio device around its calls into it.
 */
#include "engine/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/glyph_coverage.h"
#include "engine/render/window_renderer.h"
#include "engine/wall_clock.h"
#include "engine/sdl/device_id_file.h"
#include "engine/sdl/url_check.h"

namespace ub {
namespace {

// Starts SDL's video on a real display. SDL alone would fall back to its offscreen
// driver on a machine without one (and let Wayland complain on stderr), so on a Linux
// desktop only the drivers whose display is there are tried. SDL_VIDEODRIVER, when set,
// is the user's choice and used as it is.
bool StartVideo(std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (!chosen || !*chosen) {
    std::vector<const char*> drivers;
    if (const char* d = SDL_getenv("DISPLAY"); d && *d) drivers.push_back("x11");
    if (const char* w = SDL_getenv("WAYLAND_DISPLAY"); w && *w) drivers.push_back("wayland");
    drivers.push_back("KMSDRM");  // a console without a desktop
    error.clear();
    for (const char* driver : drivers) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
      // Keeps the first failure, not the last; when KMSDRM is the only candidate its error is
      // dropped for the general message below.
      if (error.empty() && drivers.size() > 1) error = std::string(driver) + ": " + SDL_GetError();
    }
    if (error.empty()) error = "no X11, Wayland or KMS display";
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::Create(const std::filesystem::path& dataDir, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (std::string why; !StartVideo(why)) {
    // No device exists yet whose destructor would do this.
    SDL_Quit();
    return fail(why);
  }
  std::unique_ptr<SdlDevice> device(new SdlDevice());  // from here on its destructor cleans up
  device->window_ = SDL_CreateWindow("Unbroken", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowSize.x,
                                     kWindowSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!device->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  std::string why;
  device->renderer_ = WindowRenderer::Create(device->window_, &why);
  if (!device->renderer_) return fail("cannot draw in the window: " + why);

  device->counterStart_ = SDL_GetPerformanceCounter();
  device->counterFrequency_ = double(SDL_GetPerformanceFrequency());
  device->deviceId_ = LoadOrCreateDeviceId(dataDir);
  // The heap address stays valid when the unique_ptr is moved out; until Attach the filter finds
  // no engine and does nothing.
  SDL_SetEventFilter(&SdlDevice::EventFilter, device.get());
  device->OpenAudio();
  SDL_StopTextInput();  // on only while a text field has the focus
  return device;
}

// Order matters: the filter goes first because it holds this pointer, and closing the audio device
// ends the callback before mixer_ is freed. The renderer is released before the window it was made
// for. mixer_ is set only when audio opened fully; after a failed open OpenAudio has already quit
// the audio subsystem.
SdlDevice::~SdlDevice() {
  SDL_SetEventFilter(nullptr, nullptr);
  if (audio_) SDL_CloseAudioDevice(audio_);
  if (mixer_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  renderer_.reset();
  glyphs_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
}

// SDL may call this from another thread than the game's, hence the atomic engine_. Returning 1
// keeps the event, so it still reaches PollInput.
int SdlDevice::EventFilter(void* self, SDL_Event* event) {
  if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING) {
    // A phone may stop the app right after this; the store is saved now, not next frame.
    if (Engine* engine = static_cast<SdlDevice*>(self)->engine_.load()) engine->EnterBackground();
  }
  return 1;
}

double SdlDevice::RealSeconds() const {
  return double(SDL_GetPerformanceCounter() - counterStart_) / counterFrequency_;
}

LocalDateTime SdlDevice::LocalNow() const { return WallClockNow(); }

void SdlDevice::PollInput(std::vector<InputEvent>& out) {
  if (mixer_) {
    SDL_LockAudioDevice(audio_);
    mixer_->RemoveFinished();
    SDL_UnlockAudioDevice(audio_);
  }
  Int2 window;
  SDL_GetWindowSize(window_, &window.x, &window.y);
  Int2 output = ScreenSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
      // Events after a resize carry coordinates of the new size, so both sizes are refreshed
      // before the next one is translated.
      SDL_GetWindowSize(window_, &window.x, &window.y);
      output = ScreenSize();
    }
    input_.Translate(event, window, output, out);
  }
}

Int2 SdlDevice::ScreenSize() const { return renderer_->OutputSize(); }

// --- Sound ---

void SdlDevice::OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("SdlDevice: no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // 512 frames at 44100 Hz is about 12 ms of sound per callback.
  want.samples = 512;
  want.callback = &SdlDevice::AudioCallback;
  want.userdata = this;
  // Any channel count SDL likes; the format and rate are converted by SDL if need be.
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!audio_) {
    Log::Error(std::string("SdlDevice: no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audioChannels_ = have.channels;
  // The device opens paused, so mixer_ and audioChannels_ are in place before the first callback
  // reads them.
  mixer_ = std::make_unique<AudioMixer>(have.freq, have.channels);
  SDL_PauseAudioDevice(audio_, 0);
}

void SdlDevice::AudioCallback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<SdlDevice*>(self);
  // 4096 bytes on two channels are 4096 / 4 / 2 = 512 frames.
  int frames = bytes / int(sizeof(float)) / device->audioChannels_;
  device->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

uint64_t SdlDevice::PlayClip(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!mixer_ || !clip) return 0;
  // Play may reallocate the voice list, which Mix could be walking in the audio thread without
  // this lock.
  SDL_LockAudioDevice(audio_);
  uint64_t voice = mixer_->Play(std::move(clip), volume, loop);
  SDL_UnlockAudioDevice(audio_);
  return voice;
}

void SdlDevice::StopVoice(uint64_t voice) {
  // 0 is what PlayClip returns when nothing plays, so callers can pass it on unchecked.
  if (!mixer_ || !voice) return;
  SDL_LockAudioDevice(audio_);
  mixer_->Stop(voice);
  SDL_UnlockAudioDevice(audio_);
}

// --- Machine ---

bool SdlDevice::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Error("SdlDevice: refused to open an address that is not a plain http, https or market link");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error(std::string("SdlDevice: cannot open the address: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlDevice::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Error(std::string("SdlDevice: cannot use the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string SdlDevice::ClipboardText() const {
  if (!SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  // SDL hands over the buffer, so it is copied and then released with SDL_free, which accepts
  // null.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void SdlDevice::SetTextInputActive(bool active) {
  // Both switch together: SDL then delivers typed characters, while input_ lets editing keys
  // through.
  input_.SetTextInput(active);
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool SdlDevice::CanDrawCharacter(char32_t c) const {
  if (!glyphs_) glyphs_ = std::make_unique<GlyphCoverage>();
  return glyphs_->Has(c);
}

void SdlDevice::Render(Engine& engine) { renderer_->Draw(engine); }

}  // namespace ub
