#pragma once
// A one-line text field: a tap gives it the keyboard, typed and pasted text goes in at the
// caret, the editing keys move and delete. It takes only characters the game's font can
// draw, up to its limit; whatever it refuses is told with a message instead of being
// drawn as boxes or cut silently.
#include <string>

#include "../component.h"
#include "../listeners.h"
#include "../text_input.h"
#include "pointer_events.h"
#include "text.h"

namespace ub {

class InputField : public Component, public IPointerClickHandler, public TextInputReceiver {
 public:
  Ref<Text> textComponent;  // shows the text, the composition and the caret
  Ref<Text> placeholder;    // shown while the text is empty
  int characterLimit = 0;   // characters (code points); 0: none
  bool interactable = true;

  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onSubmit;   // Enter
  Listeners<const std::string&> onRefused;  // the reason a character was not taken

  std::string text() const;
  // Replaces the text (cut to the limit), the caret at its end; tells onValueChanged.
  void SetText(const std::string& text);
  int length() const { return int(text_.size()); }
  int caret() const { return caret_; }
  const std::string& composition() const { return composition_; }
  const std::string& lastRefusal() const { return lastRefusal_; }

  void ActivateInputField();
  void DeactivateInputField();
  bool isFocused() const;

  void OnPointerClick(const PointerEventData&) override;
  void OnTypedText(const std::string& text) override;
  void OnComposition(const std::string& text) override;
  void OnEditKey(EditKey key) override;
  void OnTextFocusLost() override;

 protected:
  void Start() override { Refresh(); }
  void OnDisable() override { DeactivateInputField(); }
  void OnDestroy() override;

 private:
  void Insert(const std::string& utf8);
  void Changed();
  void Refresh();

  std::u32string text_;
  int caret_ = 0;
  std::string composition_;
  std::string lastRefusal_;
};

}  // namespace ub
