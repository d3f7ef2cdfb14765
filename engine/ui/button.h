#pragma once
// A pressable element: raises OnClick when pressed and released on it while interactable,
// and tints its target graphics by state.
#include <vector>

#include "../listeners.h"
#include "graphic.h"
#include "pointer_events.h"

namespace ub {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::Bytes(245, 245, 245);
  Color pressedColor = Color::Bytes(200, 200, 200);
  Color disabledColor = Color::Bytes(200, 200, 200, 128);
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };

  Listeners<> OnClick;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;               // defaults to the graphic on this object
  std::vector<Ref<Graphic>> extraGraphics;  // tinted together with the target

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable itself and inside groups that are.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyState(true); }
  void Update() override;  // follows changes of the groups above

 private:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  State CurrentState() const;
  void ApplyState(bool instant);

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  State shown_ = State::Normal;
};

}  // namespace ub
