/*
 * Translates one SDL event at a time into at most one engine event, appended to the caller's list.
 * Positions are scaled to output pixels and flipped so y grows upwards. State kept between calls
 * decides the rest: the finger map gives a touch the same pointer id from down to up, the last
 * mouse position places wheel turns, and the active flag lets Pause and Resume through only on a
 * change.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL.h>

namespace ub {
namespace {

Vec2 FromWindow(int x, int y, Int2 window, Int2 output) {
  float sx = window.x > 0 ? float(output.x) / window.x : 1.f;
  float sy = window.y > 0 ? float(output.y) / window.y : 1.f;
  // With a 450x800 window and 900x1600 output, (100, 200) scales by 2 and flips to (200, 1200).
  return {x * sx, output.y - y * sy};
}

// SDL gives touches as fractions of the window: (0.5, 0.25) on 900x1600 becomes (450, 1200).
Vec2 FromTouch(float x, float y, Int2 output) { return {x * output.x, (1 - y) * output.y}; }

// Takes the lowest free id, so with 1 and 3 down the next finger gets 2. The loop ends because the
// map is finite.
int FreePointerId(const std::map<int64_t, int>& fingers) {
  for (int id = 1;; ++id) {
    bool taken = false;
    for (auto& [finger, pointer] : fingers) taken |= pointer == id;
    if (!taken) return id;
  }
}

EditKey EditKeyOf(const SDL_Keysym& key) {
  // KMOD_GUI is the Command key on a Mac, so both Ctrl+V and Cmd+V paste.
  const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (key.sym) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_v: return command ? EditKey::Paste : EditKey::None;
    default: return key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) ? EditKey::Paste : EditKey::None;
  }
}

}  // namespace

void SdlInput::SetActive(bool active, std::vector<InputEvent>& out) {
  // Losing focus and being minimized can both arrive for one change; the second is dropped here.
  if (active == active_) return;
  active_ = active;
  out.push_back({active ? InputKind::Resume : InputKind::Pause});
}

void SdlInput::Translate(const SDL_Event& e, Int2 window, Int2 output, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      mouse_ = FromWindow(e.button.x, e.button.y, window, output);
      out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp, 0, mouse_});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      mouse_ = FromWindow(e.motion.x, e.motion.y, window, output);
      out.push_back({InputKind::PointerMove, 0, mouse_});
      return;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // As the system reports it, so a "natural scrolling" setting is kept.
      const Vec2 notches{e.wheel.preciseX, e.wheel.preciseY};
      if (notches.x != 0 || notches.y != 0) out.push_back({InputKind::Wheel, 0, mouse_, notches});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // A second down for a known finger keeps its pointer id.
        if (it == fingers_.end()) it = fingers_.emplace(e.tfinger.fingerId, FreePointerId(fingers_)).first;
      } else if (it == fingers_.end()) {
        return;  // a finger that was down before we looked
      }
      InputKind kind = e.type == SDL_FINGERDOWN ? InputKind::PointerDown
                       : e.type == SDL_FINGERUP ? InputKind::PointerUp
                                                : InputKind::PointerMove;
      out.push_back({kind, it->second, FromTouch(e.tfinger.x, e.tfinger.y, output)});
      // Erased only after the event has used its id; the id is then free for the next finger.
      if (e.type == SDL_FINGERUP) fingers_.erase(it);
      return;
    }
    case SDL_KEYDOWN:
      // A held Escape or back key gives a single Back; its repeats fall through and match no
      // editing key.
      if (!e.key.repeat &&
          (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        out.push_back({InputKind::Back});
        return;
      }
      // Editing keys repeat while held, as in any text field.
      if (textInput_) {
        const EditKey key = EditKeyOf(e.key.keysym);
        if (key != EditKey::None) out.push_back({InputKind::EditKey, 0, {}, {}, {}, key});
      }
      return;
    case SDL_TEXTINPUT: out.push_back({InputKind::Text, 0, {}, {}, e.text.text}); return;
    case SDL_TEXTEDITING: out.push_back({InputKind::TextEditing, 0, {}, {}, e.edit.text}); return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetActive(false, out); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetActive(true, out); return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // another pixel density, maybe the same size
          out.push_back({InputKind::Resize});
          return;
        default: return;
      }
    case SDL_APP_DIDENTERFOREGROUND: SetActive(true, out); return;
    // Clearing the flag without a Pause event still lets the return to the foreground send Resume.
    case SDL_APP_WILLENTERBACKGROUND: active_ = false; return;  // the engine was told at once
    case SDL_APP_TERMINATING:
    case SDL_QUIT: out.push_back({InputKind::Quit}); return;
    default: return;
  }
}

}  // namespace ub
