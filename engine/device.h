#pragma once
// What the engine needs of the machine it runs on. The SDL window and the headless test
// device implement it; the game never sees which one it has.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "local_date_time.h"
#include "math.h"

namespace ub {

class Engine;
struct AudioClip;

enum class InputKind {
  PointerDown,  // a finger touched or the mouse button went down
  PointerMove,
  PointerUp,
  Wheel,   // the mouse wheel turned over `position`, by `scroll` notches
  Back,    // the device back key (Escape on a desktop)
  Pause,   // the app lost focus or went to the background
  Resume,
  Resize,  // the screen size changed; read ScreenSize()
  Quit,
  Text,         // typed text, UTF-8, committed (an accent or a script's composition done)
  TextEditing,  // the composition being typed, not yet committed; empty when it ends
  EditKey,      // an editing key while text input is on
};

// The keys a text field acts on.
enum class EditKey { None, Backspace, Delete, Left, Right, Home, End, Paste, Enter };

// Screen positions are in pixels with the origin at the bottom left and y up.
struct InputEvent {
  InputKind kind;
  int pointerId = 0;
  Vec2 position{};
  Vec2 scroll{};  // Wheel: y > 0 away from the user, x > 0 to the right
  std::string text{};          // Text and TextEditing
  EditKey key = EditKey::None;  // EditKey
};

class Device {
 public:
  virtual ~Device() = default;

  // Monotonic seconds since the device started.
  virtual double RealSeconds() const = 0;
  // Local wall-clock date and time, for the day counts of the game.
  virtual LocalDateTime LocalNow() const = 0;
  virtual void PollInput(std::vector<InputEvent>& out) = 0;
  virtual Int2 ScreenSize() const = 0;

  // Returns a voice id; a looping voice plays until stopped. The device keeps the clip
  // while it plays.
  virtual uint64_t PlayClip(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void StopVoice(uint64_t voice) = 0;

  virtual std::string DeviceId() const = 0;
  virtual std::string PackageId() const { return "com.unbroken.game"; }
  virtual bool InternetReachable() const = 0;
  // Opens an address in the browser or the store; false when refused.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Puts the text on the system clipboard; false when there is none.
  virtual bool SetClipboardText(const std::string&) { return false; }
  // The clipboard's text; empty when there is none.
  virtual std::string ClipboardText() const { return {}; }
  // Text events (and the screen keyboard where there is one) only while on.
  virtual void SetTextInputActive(bool) {}
  // Whether the game's font has a glyph for the character. Without a font to ask, only
  // printable ASCII.
  virtual bool CanDrawCharacter(char32_t c) const { return c >= 0x20 && c < 0x7F; }
  virtual void RequestQuit() = 0;

  // Draws the frame that has just been computed.
  virtual void Render(Engine& engine) = 0;
};

}  // namespace ub
