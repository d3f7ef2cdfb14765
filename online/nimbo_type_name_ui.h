#pragma once
// The dialog in which the player types a display name: sends it to the backend and
// closes on success, telling the listeners the name as stored; shows the backend's
// refusal under the field and stays open. One request at a time: OK does nothing while
// one runs, and an answer for an earlier opening shows nothing in this one.
#include <string>

#include "online/backend_client.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class NimboTypeNameUI : public Component {
 public:
  static constexpr int kNameLengthMax = 25;  // the backend's longest name

  Listeners<const std::string&> OnUpdatedNameListener;

  // Wired by the scene.
  BackendClient* backend = nullptr;
  Ref<InputField> inputField;
  Ref<Button> okButton;    // alone, when the dialog cannot be cancelled
  Ref<Button> okButton_2;  // beside cancelButton
  Ref<Button> cancelButton;
  Ref<Text> errorText;
  Ref<Text> lengthText;  // "n/25" as the player types

  void OpenUI(bool allowCancel, const std::string& currentName = "");
  void OnOkPress();
  void OnCancelPress();
  void PostName(const std::string& username);
  bool requestInFlight() const { return inFlight_; }

  // Listeners never hold a callback twice: adding it again moves it to the end.
  template <class C, class M>
  void AddUpdatedNameListener(C& owner, M method) {
    OnUpdatedNameListener.Add(owner, method);
  }
  template <class C, class M>
  void RemoveUpdatedNameListener(C& owner, M method) {
    OnUpdatedNameListener.Remove(owner, method);
  }

 protected:
  void Awake() override;

 private:
  void ShowError(const std::string& message);
  void HideError();
  void ShowLength();
  void SetBusy(bool busy);

  bool inFlight_ = false;
  int opening_ = 0;  // which opening an answer belongs to
};

}  // namespace ub
