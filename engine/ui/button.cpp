/*
 * Turns pointer events and group settings into one of four button states and fades the graphics to
 * that state's colour. The pointer handlers only set the pressed and hovered flags, then
 * ApplyState works out the state and remembers it in shown_. Update compares that with the current
 * state to catch changes that come with no event.
 */
#include "engine/ui/button.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"

namespace ub {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Forgets a press in progress, so enabling the button again does not bring it back as pressed.
  if (!interactable) pressed_ = false;
  ApplyState(false);
}

bool Button::IsInteractable() const { return interactable_ && GroupStateOf(gameObject()).interactable; }

Button::State Button::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  // Sliding off while held shows Normal, and sliding back shows Pressed again, because pressed_
  // survives the exit.
  if (pressed_ && hovered_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Button::ApplyState(bool instant) {
  // Recorded before the transition check, so Update settles even when no tint is used.
  shown_ = CurrentState();
  if (transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (shown_) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  c = c * colors.colorMultiplier;
  float seconds = instant ? 0 : colors.fadeDuration;
  if (Graphic* g = targetGraphic.Get()) g->CrossFadeTint(c, seconds);
  for (auto& extra : extraGraphics)
    if (Graphic* g = extra.Get()) g->CrossFadeTint(c, seconds);
}

void Button::Update() {
  if (CurrentState() != shown_) ApplyState(false);
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  // Pressed needs both flags, so a press shows at once without relying on an earlier enter event.
  hovered_ = true;
  ApplyState(false);
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyState(false);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) OnClick.Raise();
}

void Button::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  ApplyState(false);
}

void Button::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  ApplyState(false);
}

}  // namespace ub
