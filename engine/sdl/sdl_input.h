#pragma once
// Turns SDL events into the engine's input: the mouse is pointer 0, every finger gets a
// pointer of its own from 1 up, positions in output pixels with y up. Touches that SDL
// repeats as mouse events (and mouse clicks it repeats as touches) are taken once.
#include <cstdint>
#include <map>
#include <vector>

#include "../device.h"

union SDL_Event;

namespace ub {

class SdlInput {
 public:
  // `window` is the window's size in SDL's window units (mouse coordinates), `output` the
  // renderer's size in pixels; on a high-DPI screen they differ.
  void Translate(const SDL_Event& event, Int2 window, Int2 output, std::vector<InputEvent>& out);
  // While on, editing keys become EditKey events (the device turns SDL's text input on with it).
  void SetTextInput(bool on) { textInput_ = on; }

 private:
  void SetActive(bool active, std::vector<InputEvent>& out);

  std::map<int64_t, int> fingers_;  // SDL finger id to pointer id
  bool active_ = true;
  bool textInput_ = false;
  Vec2 mouse_{};  // where the mouse was last seen, for wheel turns
};

}  // namespace ub
