/*
 * Keeps one line of text as code points with a caret index, and rebuilds the displayed string from
 * them. Typed and pasted text both go through Insert. Edits that alter the text end in Changed,
 * which refreshes the display before raising onValueChanged; caret moves and composition only
 * refresh. Focus is held by the engine, so the field asks it instead of keeping a flag.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/utf8.h"

namespace ub {
namespace {

// Covers 0x00-0x1F and 0x7F-0x9F, so a no-break space (0xA0) still passes.
bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string InputField::text() const { return EncodeUtf8(text_); }

void InputField::SetText(const std::string& text) {
  text_ = DecodeUtf8(text);
  if (characterLimit > 0 && int(text_.size()) > characterLimit) text_.resize(size_t(characterLimit));
  caret_ = int(text_.size());
  Changed();
}

bool InputField::isFocused() const { return engine().HasTextFocus(*this); }

void InputField::ActivateInputField() {
  if (!interactable || !gameObject().activeInHierarchy()) return;
  engine().FocusTextInput(*this, *this);
  Refresh();
}

void InputField::DeactivateInputField() {
  composition_.clear();
  engine().ReleaseTextInput(*this);
  Refresh();
}

void InputField::OnDestroy() { engine().ReleaseTextInput(*this); }

void InputField::OnTextFocusLost() {
  composition_.clear();
  Refresh();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnTypedText(const std::string& text) {
  // Typed text takes the place of the composition; left in, Refresh would draw both.
  composition_.clear();
  Insert(text);
}

void InputField::OnComposition(const std::string& text) {
  composition_ = text;
  Refresh();
}

void InputField::OnEditKey(EditKey key) {
  const int n = int(text_.size());
  switch (key) {
    case EditKey::Backspace:
      if (caret_ == 0) return;
      // The caret counts code points, not bytes: in "abc" with the caret at 2, "b" goes and the
      // caret becomes 1.
      text_.erase(size_t(caret_ - 1), 1);
      --caret_;
      Changed();
      return;
    case EditKey::Delete:
      if (caret_ >= n) return;
      text_.erase(size_t(caret_), 1);
      Changed();
      return;
    case EditKey::Left: caret_ = caret_ > 0 ? caret_ - 1 : 0; break;
    case EditKey::Right: caret_ = caret_ < n ? caret_ + 1 : n; break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = n; break;
    case EditKey::Paste: Insert(engine().device().ClipboardText()); return;
    case EditKey::Enter: onSubmit.Raise(text()); return;
    case EditKey::None: return;
  }
  Refresh();
}

void InputField::Insert(const std::string& utf8) {
  std::string refusal;
  bool changed = false;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (IsControlCharacter(c)) continue;  // a pasted line break or tab
    if (characterLimit > 0 && int(text_.size()) >= characterLimit) {
      if (refusal.empty()) refusal = "At most " + std::to_string(characterLimit) + " characters";
      // A full field ends the loop, while an undrawable character is only skipped. With limit 5
      // and "abcd" held, pasting "xyz" takes x and stops at y.
      break;
    }
    if (!engine().device().CanDrawCharacter(c)) {
      if (refusal.empty()) refusal = "\"" + EncodeUtf8(std::u32string(1, c)) + "\" cannot be shown";
      continue;
    }
    text_.insert(size_t(caret_), 1, c);
    ++caret_;
    changed = true;
  }
  if (changed) Changed();
  else Refresh();
  if (!refusal.empty()) {
    lastRefusal_ = refusal;
    onRefused.Raise(refusal);
  }
}

void InputField::Changed() {
  Refresh();
  onValueChanged.Raise(text());
}

// The caret is a bar in the text itself: the field is one line, drawn as typed.
void InputField::Refresh() {
  const bool focused = isFocused();
  if (Text* shown = textComponent.Get()) {
    // Text "abcd", caret 2 and composition "x" show as "abx|cd" while focused; text_ itself stays
    // unchanged.
    std::string s = EncodeUtf8(std::u32string_view(text_).substr(0, size_t(caret_)));
    s += composition_;
    if (focused) s += "|";
    s += EncodeUtf8(std::u32string_view(text_).substr(size_t(caret_)));
    shown->text = s;
  }
  if (Text* hint = placeholder.Get()) hint->gameObject().SetActive(text_.empty() && composition_.empty() && !focused);
}

}  // namespace ub
