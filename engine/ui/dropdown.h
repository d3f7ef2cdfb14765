#pragma once
// A drop-down: a tap on it shows its option buttons, a tap on one chooses it and hides
// them. The caption shows the chosen option.
#include <string>
#include <vector>

#include "../component.h"
#include "../listeners.h"
#include "button.h"
#include "pointer_events.h"
#include "text.h"

namespace ub {

class Dropdown : public Component, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  Ref<GameObject> list;                 // holds the option buttons; shown while open
  std::vector<Ref<Button>> optionButtons;  // option i chooses value i
  Listeners<int> onValueChanged;

  int value() const { return value_; }
  // Tells onValueChanged when it changes.
  void SetValue(int value);
  // Without telling anyone.
  void SetValueWithoutNotify(int value);
  bool expanded() const;
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData&) override;

 protected:
  void Awake() override;
  void OnDisable() override { Hide(); }

 private:
  void RefreshCaption();
  int value_ = 0;
};

}  // namespace ub
