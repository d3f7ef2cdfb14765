#pragma once
// The engine's text input: one receiver at a time has the keyboard. While one has it the
// device sends text events (the desktop's text input, so accents and other scripts arrive
// composed) and the receiver gets them; taking the focus from a receiver that is gone
// turns the device's text input off.
#include <memory>
#include <string>

#include "device.h"

namespace ub {

class TextInputReceiver {
 public:
  virtual ~TextInputReceiver() = default;
  virtual void OnTypedText(const std::string& text) = 0;
  // The composition in progress (shown, not yet part of the text); empty when it ends.
  virtual void OnComposition(const std::string& text) = 0;
  virtual void OnEditKey(EditKey key) = 0;
  // The focus was taken by another receiver.
  virtual void OnTextFocusLost() {}
};

}  // namespace ub
