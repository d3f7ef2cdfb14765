/*
 * Follows a login until the account has a display name. If the login's own record has none, the
 * account is requested; if the answer has none either, a routine waits for the platform game
 * service and posts its user name. A successful post requests the account once more, so the new
 * name can be picked up. OpenTypeNameUI is a separate way in, with its own stored flag.
 */
#include "online/nimbo_account_info_checker.h"

#include "online/account_name.h"
#include "online/backend_json.h"
#include "online/nimbo_login.h"
#include "platform/json.h"

namespace ub {

void NimboAccountInfoChecker::Start() {
  if (NimboLogin* login = NimboLogin::Instance())
    login->AddLoginSuccessListner(*this, &NimboAccountInfoChecker::OnLogginSuccess);
}

void NimboAccountInfoChecker::OnLogginSuccess() {
  NimboLogin* login = NimboLogin::Instance();
  if (!login || HasDisplayName(login->userAccountInfo)) return;
  Log::Info(login->userAccountInfo ? "NimboLogin: have account info (maybe error) but not have user name -> request"
                                   : "NimboLogin: not have user account info -> request");
  // The answer may arrive after this component is gone, and the lambda uses this, so WhileAlive
  // drops it in that case.
  login->RequestAccountInfo(WhileAlive(
      *this, [this](const std::optional<AccountRecord>& info) { OnReceivedAccountInfo(info); }));
}

void NimboAccountInfoChecker::OnReceivedAccountInfo(const std::optional<AccountRecord>& info) {
  if (HasDisplayName(info)) return;
  Log::Info("NimboLogin: request and received account info but not have username -> open dialog to put");
  StartRoutine(DoSetupName());
}

// Polls once a second until the platform game service has signed the player in.
Routine NimboAccountInfoChecker::DoSetupName() {
  co_await NextFrame();
  for (;;) {
    GameService* service = gameService ? gameService() : nullptr;
    if (service && service->LocalUserAuthenticated()) {
      // The wait may have been long and the account may have got a name meanwhile; checking again
      // keeps that name from being overwritten.
      NimboLogin* login = NimboLogin::Instance();
      if (login && HasDisplayName(login->userAccountInfo)) co_return;
      const std::string name = service->LocalUserName();
      // A signed-in user without a name ends the routine instead of being polled further.
      if (name.empty()) co_return;
      PostName(name);
      co_return;
    }
    co_await WaitSeconds{1.0};
  }
}

void NimboAccountInfoChecker::PostName(const std::string& username) {
  if (!backend) return;
  // The success callback is dropped once this component is gone, so no new account request
  // follows. The error callback only logs and captures nothing, so it needs no such guard.
  backend->UpdateDisplayName(
      {username}, WhileAlive(*this,
                             [](const DisplayNameResult& result) {
                               Log::Info("NimboLeaderboard:/NimboTypeName: Update result " +
                                         DumpJson(Json{{"DisplayName", result.DisplayName}}));
                               if (NimboLogin* login = NimboLogin::Instance()) login->RequestAccountInfo();
                             }),
      [](const BackendError& error) {
        Log::Error("NimboLeaderboard:/NimboTypeName: Update error " + DumpJson(ToJson(error)));
      });
}

void NimboAccountInfoChecker::OpenTypeNameUI(bool force) {
  KeyValueStore& store = engine().store();
  // force skips only this test; a forced opening still sets the flag below, so a later unforced
  // call stays closed.
  if (store.GetInt(CHECKED_KEY, 0) != 0 && !force) {
    Log::Info("NimboLogin: not have user name but not open TypeNameUI because opened before");
    return;
  }
  // Saved before the dialog opens, so an opening counts even if the player closes it without
  // entering a name.
  store.SetInt(CHECKED_KEY, 1);
  store.Save();
  Log::Info("NimboLogin: open type name UI");
  // The dialog is made at the first opening and the same one is used for later calls.
  if (!typeNameUI && typeNameUIPrefabs) typeNameUI = typeNameUIPrefabs();
  if (NimboTypeNameUI* dialog = typeNameUI.Get()) dialog->OpenUI(false);
}

}  // namespace ub
