/*
 * Signs the player in by device id, platform game service or stored custom id, and remembers which
 * kind worked. Start makes a device login; DecideAuthType and OnSocialFirstAuthResult choose a way
 * from the stored kind and the game service's first answer. The platform half runs the device and
 * service logins, while the custom id goes straight to the backend. Their results meet in
 * OnLoginSuccess and OnLoginFailure, which keep the shared state and tell the listeners.
 */
#include "online/nimbo_login.h"

#include "online/backend_json.h"

namespace ub {

void NimboLogin::Awake() { ClaimInstance(false); }

void NimboLogin::Start() {
  if (Instance() != this) return;
  if (backend) backend->titleId = nimboId;
  engine().OnApplicationPause.Add(*this, &NimboLogin::OnApplicationPause);
  NimboLoginBasePlatform* half = platform();
  if (!half) {
    Log::Error("NimboLogin: no platform half; the player stays signed out");
    return;
  }
  // Both listeners are in place before the login starts, so even an immediate answer reaches them.
  half->AddOnLoginSuccessListener(*this, &NimboLogin::OnLoginSuccess);
  half->AddOnLoginFailureListener(*this, &NimboLogin::OnLoginFailure);
  half->LoginByDeviceId();
}

void NimboLogin::OnApplicationPause(bool paused) {
  // Only a return to the game while still signed out tries again, for instance after a start
  // without a connection.
  if (paused || m_IsLoggedIn) return;
  Log::Error("Auth by deviceId when resume app and have internet");
  if (NimboLoginBasePlatform* half = platform()) half->LoginByDeviceId();
}

void NimboLogin::WarnLateListener() const {
  Log::Error("NimboLogin: a login-success listener was added after the login succeeded; it is not called for it");
}

// Only the outcome, the player id and the error code are logged: a login result carries
// the session ticket, which must never reach a log.
void NimboLogin::OnLoginSuccess(const LoginResult& result) {
  // The first success wins: a second one, such as a retry on resume that overlaps an earlier
  // request, changes neither the account nor the saved kind and does not call the listeners twice.
  if (m_IsLoggedIn) {
    Log::Info("NimboLogin: a later login succeeded and is ignored, player id = " + result.PlayerId);
    return;
  }
  m_IsLoggedIn = true;
  SaveAuthType(curAuthType);
  // The account info is stored before the listeners run, so they can already read it. A result
  // without a payload leaves the earlier value.
  if (result.InfoResultPayload) userAccountInfo = result.InfoResultPayload->AccountInfo;
  Log::Info("NimboLogin: signed in, player id = " + result.PlayerId + (result.NewlyCreated ? " (new account)" : ""));
  OnLoginSuccessListener.Raise();
}

void NimboLogin::OnLoginFailure(const BackendError& error) {
  Log::Error("NimboLogin: login failed, error = " + ErrorCodeText(error.code) + ": " + error.ErrorMessage);
  // The fallback applies only while no kind has been saved. A player who signed in by service
  // before gets the failure reported instead of being moved to the device account. As curAuthType
  // is now DeviceId, a failing fallback does not come in here again but reaches the listeners.
  if (curAuthType == AuthType::Service && LastAuthType() == AuthType::None) {
    // A first platform-service login that fails falls back to the device id.
    curAuthType = AuthType::DeviceId;
    if (NimboLoginBasePlatform* half = platform()) half->LoginByDeviceId();
    return;
  }
  OnLoginFailureListener.Raise();
}

void NimboLogin::RequestAccountInfo(std::function<void(const std::optional<AccountRecord>&)> callback) {
  // The callback runs only after a successful answer; without a backend, or on an error, it is not
  // called.
  if (!backend) return;
  backend->GetAccountInfo(WhileAlive(*this,
                                     [this, callback](const AccountInfoResult& result) {
                                       userAccountInfo = result.AccountInfo;
                                       Log::Error("NimboLogin: Get account info: " +
                                                  DumpJson(ToJson(result.AccountInfo)));
                                       if (callback) callback(userAccountInfo);
                                     }),
                          [](const BackendError& error) {
                            Log::Error("NimboLogin: Get account info error: " + DumpJson(ToJson(error)));
                          });
}

void NimboLogin::DecideAuthType() {
  switch (LastAuthType()) {
    case AuthType::Service:
      curAuthType = AuthType::Service;
      // A stored custom id allows a login at once. Without one nothing starts here, and
      // OnSocialFirstAuthResult makes the service login later.
      if (!CustomId().empty()) AuthByCustomId();
      break;  // otherwise the platform game service's first sign-in decides
    case AuthType::DeviceId:
      curAuthType = AuthType::DeviceId;
      if (NimboLoginBasePlatform* half = platform()) half->LoginByDeviceId();
      break;
    case AuthType::None:
      // With no earlier login the choice is left open until OnSocialFirstAuthResult arrives.
      curAuthType = AuthType::None;
      break;
  }
}

void NimboLogin::AuthByDeviceId() {
  if (NimboLoginBasePlatform* half = platform()) half->LoginByDeviceId();
}

void NimboLogin::AuthByPlatformService() {
  if (NimboLoginBasePlatform* half = platform()) half->LoginByGameService();
}

void NimboLogin::AuthByCustomId() {
  if (!backend) return;
  CustomIdLoginRequest request;
  request.CustomId = CustomId();
  // The id has to belong to an existing account; an unknown one ends in OnLoginFailure instead of
  // creating a new player.
  request.CreateAccount = false;
  request.InfoRequestParameters = LoginInfoRequest{true};
  backend->LoginWithCustomId(std::move(request),
                             WhileAlive(*this, [this](const LoginResult& result) { OnLoginSuccess(result); }),
                             WhileAlive(*this, [this](const BackendError& error) { OnLoginFailure(error); }));
}

void NimboLogin::OnSocialFirstAuthResult(bool success) {
  Log::Error(std::string("NimboLogin: on social first auth result, success = ") + (success ? "True" : "False"));
  NimboLoginBasePlatform* half = platform();
  switch (curAuthType) {
    case AuthType::Service:
      // With a custom id, DecideAuthType has already chosen that login, so a second one is not
      // started.
      if (!CustomId().empty()) return;
      if (success) {
        if (half) half->LoginByGameService();
      } else {
        OnLoginFailureListener.Raise();
      }
      return;
    case AuthType::None:
      // For a first login the game service's answer picks the kind. It is set before the login
      // starts, because OnLoginSuccess saves it and OnLoginFailure tests it.
      curAuthType = success ? AuthType::Service : AuthType::DeviceId;
      if (!half) return;
      if (success) half->LoginByGameService();
      else half->LoginByDeviceId();
      return;
    // The device login does not depend on the game service, so its answer changes nothing.
    case AuthType::DeviceId:
      return;
  }
}

AuthType NimboLogin::LastAuthType() const {
  const int stored = engine().store().GetInt(LAST_AUTH_TYPE_KEY, 0);
  // 1 reads as DeviceId and 2 as Service; 0, a missing entry or another number counts as no
  // earlier login. SaveAuthType writes the enum's own number, so the enum values must keep
  // matching these.
  return stored == 1 ? AuthType::DeviceId : stored == 2 ? AuthType::Service : AuthType::None;
}

void NimboLogin::SaveAuthType(AuthType type) {
  engine().store().SetInt(LAST_AUTH_TYPE_KEY, int(type));
  engine().store().Save();
}

std::string NimboLogin::CustomId() const { return engine().store().GetString(CUSTOM_ID_KEY, ""); }

void NimboLogin::SaveCustomId(const std::string& customId) {
  engine().store().SetString(CUSTOM_ID_KEY, customId);
  engine().store().Save();
}

}  // namespace ub
