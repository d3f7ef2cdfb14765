/*
 * Checks the SDL side of the engine piece by piece: which links may be opened, the stored device
 * id, the translation of SDL events into input events, and the sound mixer. These parts run
 * without a window, on hand-built events and samples; the last test opens a whole device and joins
 * it to an engine. The input tests send their events in order through one SdlInput, which
 * remembers fingers, the mouse position and the text mode between events, so the order of the
 * events is part of each case.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/sdl/device_id_file.h"
#include "engine/sdl/sdl_device.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/url_check.h"

namespace ub {
namespace {

// The scheme is matched in any letter case and needs "://" with something after it. A space or
// control character anywhere refuses the whole link, 0x7f included.
TEST(UrlCheckTest, OnlyPlainWebAndStoreLinks) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (Case c : {Case{"https://example.com/page?a=1", true}, {"http://example.com", true},
                 {"HTTPS://example.com", true}, {"market://details?id=com.unbroken.game", true},
                 {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://", false},
                 {"https:example.com", false}, {"https://example.com/a b", false},
                 {"https://example.com/\n--flag", false}, {"https://exa\tmple.com", false},
                 {"https://example.com/\x7f", false}, {"", false}, {"example.com", false}}) {
    EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
  }
  // 3020 characters, all of them allowed ones, so only the length can refuse it.
  EXPECT_FALSE(IsOpenableUrl("https://example.com/" + std::string(3000, 'a')));
}

// A folder path for one test, removed with its contents at the end. The process id keeps test runs
// side by side apart, but two of these alive in one process would share the path.
class TempDir {
 public:
  TempDir() : path_(std::filesystem::temp_directory_path() / ("ub-sdl-test-" + std::to_string(::getpid()))) {
    // Removes what an earlier run with the same process id may have left. The folder itself is not
    // created: the code under test has to do that.
    std::filesystem::remove_all(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(DeviceIdFileTest, MadeOnceThenKeptAndJunkIsReplaced) {
  TempDir dir;
  // Neither this folder nor its parent exists yet, so both must be made on the way.
  std::string id = LoadOrCreateDeviceId(dir.path() / "nested");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(LoadOrCreateDeviceId(dir.path() / "nested"), id);
  EXPECT_NE(LoadOrCreateDeviceId(dir.path() / "other"), id);

  // The stream is a temporary, closed at the end of this statement, so the junk is on disk before
  // the next load reads it.
  std::ofstream(dir.path() / "nested" / "device_id") << "bad id; rm -rf\n";
  std::string fresh = LoadOrCreateDeviceId(dir.path() / "nested");
  EXPECT_EQ(fresh.size(), 32u);
  // A second load shows that the replacement was saved, not just returned.
  EXPECT_EQ(LoadOrCreateDeviceId(dir.path() / "nested"), fresh);
}

// --- Input ---

constexpr Int2 kWindow{450, 800}, kOutput{900, 1600};  // a high-DPI screen: two pixels a unit

// The position is in window units with y down from the top, as SDL gives it. The which field names
// the mouse, and SDL_TOUCH_MOUSEID there marks a click that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives a finger's position as a fraction of the window, 0 to 1, with y down from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Sets the scancode alone and leaves the key symbol at zero, so these events test the keys that
// are known by scancode.
SDL_Event Key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// Gathers the output of all the events in one list, so a dropped event shows only as a smaller
// count.
std::vector<InputEvent> Translate(SdlInput& input, std::initializer_list<SDL_Event> events) {
  std::vector<InputEvent> out;
  for (const SDL_Event& e : events) input.Translate(e, kWindow, kOutput, out);
  return out;
}

void ExpectPointer(const InputEvent& e, InputKind kind, int id, Vec2 position) {
  EXPECT_EQ(e.kind, kind);
  EXPECT_EQ(e.pointerId, id);
  EXPECT_NEAR(e.position.x, position.x, 0.01f);
  EXPECT_NEAR(e.position.y, position.y, 0.01f);
}

// Window units are doubled and y is turned over: 50 from the top becomes 1600 - 2 * 50 = 1500. The
// right button in between gives no event.
TEST(SdlInputTest, MouseIsPointerZeroInOutputPixelsWithYUp) {
  SdlInput input;
  auto out = Translate(input, {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50),
                               MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT),
                               MouseButton(SDL_MOUSEBUTTONUP, 10, 790)});
  ASSERT_EQ(out.size(), 2u);
  ExpectPointer(out[0], InputKind::PointerDown, 0, {200, 1500});
  ExpectPointer(out[1], InputKind::PointerUp, 0, {20, 20});
}

// The wheel event is built without a position, so the one expected can only come from the motion
// before it.
TEST(SdlInputTest, TheWheelTurnsWhereTheMouseWasLastSeen) {
  SdlInput input;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 50;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1.5f;
  SDL_Event none = wheel;
  none.wheel.preciseY = 0;
  auto out = Translate(input, {motion, wheel, none});
  ASSERT_EQ(out.size(), 2u) << "a wheel event that turns nothing is dropped";
  ExpectPointer(out[1], InputKind::Wheel, 0, {200, 1500});
  EXPECT_EQ(out[1].scroll, (Vec2{0, -1.5f}));
}

TEST(SdlInputTest, EachFingerHasItsOwnPointerAndTouchesAreTakenOnce) {
  SdlInput input;
  auto out = Translate(input, {
                                  Finger(SDL_FINGERDOWN, 71, 0.25f, 0.75f),
                                  // What SDL repeats of a touch as a mouse click, and of a click as a touch.
                                  MouseButton(SDL_MOUSEBUTTONDOWN, 112, 600, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                                  Finger(SDL_FINGERDOWN, 90, 0.5f, 0.5f),
                                  Finger(SDL_FINGERMOTION, 71, 0.5f, 0.25f),
                                  Finger(SDL_FINGERUP, 71, 0.5f, 0.25f),
                                  Finger(SDL_FINGERDOWN, 33, 1, 1),  // takes the freed pointer 1
                                  Finger(SDL_FINGERMOTION, 12345, 0, 0),  // never seen going down
                              });
  ASSERT_EQ(out.size(), 5u);
  ExpectPointer(out[0], InputKind::PointerDown, 1, {225, 400});
  ExpectPointer(out[1], InputKind::PointerDown, 2, {450, 800});
  ExpectPointer(out[2], InputKind::PointerMove, 1, {450, 1200});
  ExpectPointer(out[3], InputKind::PointerUp, 1, {450, 1200});
  ExpectPointer(out[4], InputKind::PointerDown, 1, {900, 0});
}

TEST(SdlInputTest, KeysAndWindowChangesBecomeAppEvents) {
  SdlInput input;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Ten events give six: the repeated escape and the letter are dropped, losing focus and being
  // minimized together make one Pause, and the two ways back make one Resume.
  auto out = Translate(input, {Key(SDL_SCANCODE_ESCAPE), Key(SDL_SCANCODE_ESCAPE, 1), Key(SDL_SCANCODE_AC_BACK),
                               Key(SDL_SCANCODE_A), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                               Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
                               Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_SIZE_CHANGED), quit});
  std::vector<InputKind> kinds;
  for (const InputEvent& e : out) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<InputKind>{InputKind::Back, InputKind::Back, InputKind::Pause, InputKind::Resume,
                                           InputKind::Resize, InputKind::Quit}));
}

TEST(SdlInputTest, TypedTextAndEditingKeysWhileTextInputIsOn) {
  SdlInput input;
  // Sets the key symbol and modifiers but no scancode, the reverse of Key, because the editing
  // keys are known by symbol.
  auto editKey = [](SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
  };
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Bytes outside ASCII, which must reach the event unchanged.
  std::strcpy(text.text.text, "\xC3\xA9");
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "\xC2\xB4");
  // This has to run before SetTextInput below, while the mode is still off.
  EXPECT_TRUE(Translate(input, {editKey(SDLK_BACKSPACE), editKey(SDLK_v, KMOD_LCTRL)}).empty())
      << "editing keys without a text field";
  input.SetTextInput(true);
  // The plain v gives no event, since a typed letter arrives as SDL_TEXTINPUT instead; that leaves
  // nine from ten. With a modifier, v and insert both mean paste.
  auto out = Translate(input, {text, edit, editKey(SDLK_BACKSPACE), editKey(SDLK_LEFT), editKey(SDLK_HOME),
                               editKey(SDLK_v), editKey(SDLK_v, KMOD_LCTRL), editKey(SDLK_INSERT, KMOD_LSHIFT),
                               editKey(SDLK_RETURN), Key(SDL_SCANCODE_ESCAPE)});
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[0].kind, InputKind::Text);
  EXPECT_EQ(out[0].text, "\xC3\xA9");
  EXPECT_EQ(out[1].kind, InputKind::TextEditing);
  EXPECT_EQ(out[1].text, "\xC2\xB4");
  std::vector<EditKey> keys;
  // Entries 2 to 7 are the editing keys; the text events come before them and escape after.
  for (size_t i = 2; i < 8; ++i) keys.push_back(out[i].key);
  EXPECT_EQ(keys, (std::vector<EditKey>{EditKey::Backspace, EditKey::Left, EditKey::Home, EditKey::Paste,
                                        EditKey::Paste, EditKey::Enter}));
  EXPECT_EQ(out[8].kind, InputKind::Back) << "escape still goes back while typing";
}

// --- Sound ---

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = 44100) {
  // One sample a frame, for a single channel. The default rate equals the mixers' own, so each
  // output frame takes exactly one sample.
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->samples = std::move(samples);
  return clip;
}

TEST(AudioMixerTest, VoicesAddUpClampAndEnd) {
  AudioMixer mixer(44100, 2);
  // The number after the clip is its volume and the flag makes it loop. A volume may exceed 1, so
  // the second clip alone reaches 0.8 * 2 = 1.6.
  mixer.Play(Clip({0.5f, 0.5f}), 1, false);
  mixer.Play(Clip({0.25f, 0.8f, 0.1f}), 2, false);
  float out[8];
  // Four frames of two channels fill the eight floats. The longer clip lasts three frames, so the
  // fourth must be written as silence.
  mixer.Mix(out, 4);
  // Interleaved stereo: both channels the same.
  EXPECT_FLOAT_EQ(out[0], 1.f);
  EXPECT_FLOAT_EQ(out[1], 1.f);
  EXPECT_FLOAT_EQ(out[2], 1.f);  // 0.5 + 1.6, clamped
  EXPECT_FLOAT_EQ(out[4], 0.2f);
  EXPECT_FLOAT_EQ(out[6], 0.f);
  mixer.RemoveFinished();
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixerTest, LoopsUntilStoppedAndFollowsTheClipsRate) {
  AudioMixer mixer(44100, 1);
  uint64_t loop = mixer.Play(Clip({0.1f, 0.2f}), 1, true);
  float out[5];
  mixer.Mix(out, 5);
  // Two samples over five frames run 0.1, 0.2, 0.1, 0.2, 0.1, so the fifth frame is in the third
  // round.
  EXPECT_FLOAT_EQ(out[4], 0.1f);
  mixer.RemoveFinished();
  EXPECT_EQ(mixer.voiceCount(), 1u);
  // Stopping takes the voice out at once, with no RemoveFinished needed before the count.
  mixer.Stop(loop);
  EXPECT_EQ(mixer.voiceCount(), 0u);

  // Half the rate: each sample lasts two frames, the second halfway to the next.
  mixer.Play(Clip({0.f, 0.4f}, 22050), 1, false);
  // Each frame moves 22050 / 44100 = 0.5 sample, so the four frames read positions 0, 0.5, 1 and
  // 1.5.
  mixer.Mix(out, 4);
  EXPECT_FLOAT_EQ(out[0], 0.f);
  EXPECT_FLOAT_EQ(out[1], 0.2f);
  EXPECT_FLOAT_EQ(out[2], 0.4f);
  EXPECT_FLOAT_EQ(out[3], 0.2f);  // towards the silence after the end
}

// --- The device on SDL's dummy video driver ---

TEST(SdlDeviceTest, OpensAWindowKeepsItsIdAndTellsTheEngineOfTheBackgroundAtOnce) {
  // The test runs on SDL's dummy drivers wherever it is started from.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // Both drivers must be chosen before Create starts SDL. The last argument, 0, leaves a value
  // already in the environment as it is.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TempDir dir;
  std::string error;
  std::unique_ptr<SdlDevice> device = SdlDevice::Create(dir.path(), &error);
  ASSERT_TRUE(device) << error;
  EXPECT_EQ(device->ScreenSize(), SdlDevice::kWindowSize);  // the dummy screen has no high DPI
  std::string id = device->DeviceId();
  EXPECT_EQ(id.size(), 32u);

  LogCapture log;
  // Echo is off just around the refused link, whose error is expected here.
  Log::SetEcho(false);
  EXPECT_FALSE(device->OpenUrl("file:///etc/passwd"));
  Log::SetEcho(true);
  EXPECT_TRUE(log.ContainsError("refused"));

  MemoryStore store;
  {
    // The engine holds the device, so it lives in an inner scope that ends before the device is
    // reset.
    Engine engine(*device, store, 1);
    device->Attach(engine);
    std::vector<bool> pauses;
    engine.OnApplicationPause.Add(&pauses, [&](bool paused) { pauses.push_back(paused); });
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // SDL calls event watchers inside SDL_PushEvent, so the pause can arrive here without waiting
    // for a frame to read the queue.
    SDL_PushEvent(&background);
    EXPECT_EQ(pauses, std::vector<bool>{true});  // before any frame ran
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&foreground);
    engine.RunFrame();
    // The single true also shows that the frame does not report the first pause again.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Detaches while the engine still exists, as it is destroyed at the end of this scope.
    device->Detach();
  }
  // Assigning the new device directly would create it while the old one was still open. The folder
  // stays, so the new device must read the same id from it.
  device.reset();
  device = SdlDevice::Create(dir.path(), &error);
  ASSERT_TRUE(device) << error;
  EXPECT_EQ(device->DeviceId(), id);
}

}  // namespace
}  // namespace ub
