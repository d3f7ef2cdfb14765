/*
 * Runs the display-name dialog: Awake wires the widgets, OpenUI prepares one showing, OnOkPress
 * checks the text and PostName sends it. The state shared between them is inFlight_, which
 * outlives a closing of the dialog, and opening_, which ties a refusal to the showing it was sent
 * from.
 */
#include "online/nimbo_type_name_ui.h"

#include "online/backend_json.h"
#include "online/nimbo_login.h"
#include "platform/json.h"

namespace ub {

void NimboTypeNameUI::Awake() {
  // Both OK buttons share one handler because OpenUI shows just one of them, depending on
  // allowCancel.
  if (Button* b = okButton.Get()) b->OnClick.Add(*this, &NimboTypeNameUI::OnOkPress);
  if (Button* b = okButton_2.Get()) b->OnClick.Add(*this, &NimboTypeNameUI::OnOkPress);
  if (Button* b = cancelButton.Get()) b->OnClick.Add(*this, &NimboTypeNameUI::OnCancelPress);
  if (InputField* field = inputField.Get()) {
    field->characterLimit = kNameLengthMax;
    // An error stops applying as soon as the text changes, so every edit hides it and updates the
    // counter.
    field->onValueChanged.Add(*this, this, [this](const std::string&) {
      HideError();
      ShowLength();
    });
    field->onRefused.Add(*this, this, [this](const std::string& why) { ShowError(why); });
    field->onSubmit.Add(*this, this, [this](const std::string&) { OnOkPress(); });
  }
}

void NimboTypeNameUI::OpenUI(bool allowCancel, const std::string& currentName) {
  gameObject().SetActive(true);
  // Numbers this showing. If a name is sent in showing 1 and the dialog is then closed and opened
  // again, opening_ is 2, and the refusal that captured 1 is logged but not shown.
  ++opening_;
  if (Button* b = okButton.Get()) b->gameObject().SetActive(!allowCancel);
  if (Button* b = okButton_2.Get()) b->gameObject().SetActive(allowCancel);
  if (Button* b = cancelButton.Get()) b->gameObject().SetActive(allowCancel);
  // Each opening starts clean: a refusal shown last time is not this one's.
  HideError();
  InputField* field = inputField.Get();
  // With an empty currentName the field keeps the text it already had.
  if (field && !currentName.empty()) field->SetText(currentName);
  ShowLength();
  // A request from an earlier showing may still be running, so the buttons follow inFlight_
  // instead of simply being enabled.
  SetBusy(inFlight_);
  if (field) field->ActivateInputField();
}

void NimboTypeNameUI::OnOkPress() {
  if (inFlight_) return;  // one request at a time; its answer decides
  InputField* field = inputField.Get();
  if (!field) return;
  const std::string name = field->text();
  // Empty text and text of spaces alone both give npos and are ignored without a message. Spaces
  // around other characters are sent as typed.
  if (name.find_first_not_of(' ') == std::string::npos) return;
  PostName(name);
}

// Hides the dialog without withdrawing a running request, whose answer is still handled.
void NimboTypeNameUI::OnCancelPress() { gameObject().SetActive(false); }

// Does not test inFlight_ itself; OnOkPress does, and any other caller has to ask requestInFlight
// first.
void NimboTypeNameUI::PostName(const std::string& username) {
  HideError();
  if (!backend) return;
  // Raised before the call, so that an answer given during the call clears it last and OK does not
  // stay blocked.
  inFlight_ = true;
  SetBusy(true);
  const int opening = opening_;
  backend->UpdateDisplayName(
      {username}, WhileAlive(*this,
                             [this](const DisplayNameResult& result) {
                               inFlight_ = false;
                               SetBusy(false);
                               Log::Info("NimboLeaderboard:/NimboTypeName: Update result " +
                                         DumpJson(Json{{"DisplayName", result.DisplayName}}));
                               if (NimboLogin* login = NimboLogin::Instance()) login->RequestAccountInfo();
                               gameObject().SetActive(false);
                               // Listeners run last, with the request finished and the dialog
                               // hidden, so one that opens the dialog again does not have it
                               // closed by the line above.
                               OnUpdatedNameListener.Raise(result.DisplayName);
                             }),
      WhileAlive(*this, [this, opening](const BackendError& error) {
        inFlight_ = false;
        SetBusy(false);
        Log::Error("NimboLeaderboard:/NimboTypeName: Update error " + DumpJson(ToJson(error)));
        // Closed meanwhile, or opened again: the refusal is not for what is on screen.
        if (opening != opening_ || !gameObject().activeInHierarchy()) return;
        ShowError("Error: " + error.ErrorMessage);
      }));
}

void NimboTypeNameUI::ShowError(const std::string& message) {
  if (Text* t = errorText.Get()) {
    t->text = message;
    t->gameObject().SetActive(true);
  }
}

void NimboTypeNameUI::HideError() {
  if (Text* t = errorText.Get()) t->gameObject().SetActive(false);
}

void NimboTypeNameUI::ShowLength() {
  Text* t = lengthText.Get();
  InputField* field = inputField.Get();
  if (t && field) t->text = std::to_string(field->length()) + "/" + std::to_string(kNameLengthMax);
}

// The OK buttons look disabled while a request runs, so a second press is not expected.
void NimboTypeNameUI::SetBusy(bool busy) {
  if (Button* b = okButton.Get()) b->SetInteractable(!busy);
  if (Button* b = okButton_2.Get()) b->SetInteractable(!busy);
}

}  // namespace ub
