/*
 * Keeps a chosen index in step with a caption and a list of option buttons that opens and closes.
 * Awake links button i to value i, and a click there goes through SetValue and then hides the
 * list.
 */
#include "engine/ui/dropdown.h"

#include "engine/game_object.h"

namespace ub {

void Dropdown::Awake() {
  for (size_t i = 0; i < optionButtons.size(); ++i)
    if (Button* b = optionButtons[i].Get()) b->OnClick.Add(*this, &optionButtons[i], [this, i] {
      // Listeners of onValueChanged run while the list is still open, since Hide comes after.
      SetValue(int(i));
      Hide();
    });
  RefreshCaption();
  Hide();
}

void Dropdown::SetValue(int value) {
  // Choosing the current value again raises nothing, though the button's handler still closes the
  // list.
  if (value < 0 || value >= int(options.size()) || value == value_) return;
  value_ = value;
  RefreshCaption();
  onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  if (value < 0 || value >= int(options.size())) return;
  value_ = value;
  RefreshCaption();
}

bool Dropdown::expanded() const {
  const GameObject* l = list.Get();
  return l && l->activeSelf();
}

void Dropdown::Show() {
  if (GameObject* l = list.Get()) l->SetActive(true);
}

void Dropdown::Hide() {
  if (GameObject* l = list.Get()) l->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEventData&) { expanded() ? Hide() : Show(); }

void Dropdown::RefreshCaption() {
  // With no options the default value 0 is out of range, so the caption keeps its text.
  if (Text* t = captionText.Get(); t && value_ >= 0 && value_ < int(options.size())) t->text = options[size_t(value_)];
}

}  // namespace ub
