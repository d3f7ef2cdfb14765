/*
 * Sends the device-id sign-in and the unlink request to the backend and hands each answer to the
 * base class's outcome methods, which raise the listener lists. The callbacks use this component,
 * so they are wrapped in WhileAlive in case an answer comes after it is gone.
 */
#include "online/nimbo_login_android.h"

#include "online/backend_json.h"

namespace ub {

void NimboLoginAndroid::LoginByDeviceId() {
  // Neither success nor failure is raised here, so listeners hear nothing of this attempt.
  if (!backend) {
    Log::Error("NimboLogin: no backend to sign in to");
    return;
  }
  DeviceIdLoginRequest request;
  request.AndroidDeviceId = engine().device().DeviceId();
  request.CreateAccount = true;
  request.InfoRequestParameters = LoginInfoRequest{true};
  backend->LoginWithDeviceId(
      std::move(request), WhileAlive(*this, [this](const LoginResult& result) { OnLoginSuccess(result); }),
      WhileAlive(*this, [this](const BackendError& error) { OnLoginFailure(error); }));
}

void NimboLoginAndroid::UnlinkGameService() {
  // Without a backend no unlink result is raised; otherwise the listeners get true or false.
  if (!backend) return;
  backend->UnlinkGameService(WhileAlive(*this,
                                        [this](const UnlinkResult&) {
                                          Log::Error("NimboLogin: UnLink Result: {}");
                                          OnUnlinkResult(true);
                                        }),
                             WhileAlive(*this, [this](const BackendError& error) {
                               Log::Error("NimboLogin: UnLink Result: " + DumpJson(ToJson(error)));
                               OnUnlinkResult(false);
                             }));
}

}  // namespace ub
