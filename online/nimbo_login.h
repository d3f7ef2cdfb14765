#pragma once
// Signs the player in to the backend once per run, by the device's id, and keeps the
// signed-in account. The services that need the backend subscribe to the login success,
// which is told once per run: each must subscribe before the first login can answer,
// which is why the scenes create them together with this component.
#include <functional>
#include <optional>
#include <string>

#include "online/auth_type.h"
#include "online/backend_client.h"
#include "online/nimbo_login_android.h"
#include "online/nimbo_login_ios.h"
#include "platform/backend.h"
#include "platform/engine.h"

namespace ub {

class NimboLogin : public SingleInstance<NimboLogin> {
 public:
  static inline const std::string LAST_AUTH_TYPE_KEY = "NimboLogin_LAST_AUTH_TYPE_KEY";
  static inline const std::string CUSTOM_ID_KEY = "NimboLogin_CUSTOM_ID_KEY";

  Listeners<> OnLoginSuccessListener;
  Listeners<> OnLoginFailureListener;

  // Wired by the scene.
  std::string nimboId = "unbroken";
  BackendClient* backend = nullptr;
  Ref<NimboLoginAndroid> platformAndroid;
  Ref<NimboLoginIos> platformIos;  // not called

  AuthType curAuthType = AuthType::None;
  std::optional<AccountRecord> userAccountInfo;

  bool isLoggedIn() const { return m_IsLoggedIn; }
  NimboLoginBasePlatform* platform() const { return platformAndroid.Get(); }

  // A listener added after the login succeeded is not called for it; that is logged, as
  // it means a service subscribed too late.
  template <class... A>
  void AddLoginSuccessListner(A&&... a) {
    if (m_IsLoggedIn) WarnLateListener();
    OnLoginSuccessListener.Add(std::forward<A>(a)...);
  }
  template <class... A>
  void RemoveLoginSuccessLitener(A&&... a) { OnLoginSuccessListener.Remove(std::forward<A>(a)...); }
  template <class... A>
  void AddLoginFailureListener(A&&... a) { OnLoginFailureListener.Add(std::forward<A>(a)...); }
  template <class... A>
  void RemoveLoginFailureListener(A&&... a) { OnLoginFailureListener.Remove(std::forward<A>(a)...); }

  // Fetches the account again; the callback is told it on success only.
  void RequestAccountInfo(std::function<void(const std::optional<AccountRecord>&)> callback = {});

  void DecideAuthType();
  void AuthByDeviceId();
  void AuthByPlatformService();
  void AuthByCustomId();
  void OnSocialFirstAuthResult(bool success);

  AuthType LastAuthType() const;
  void SaveAuthType(AuthType type);
  std::string CustomId() const;
  void SaveCustomId(const std::string& customId);
  bool IsExistCustomId() const { return !CustomId().empty(); }

  void OnLoginSuccess(const LoginResult& result);
  void OnLoginFailure(const BackendError& error);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnApplicationPause(bool paused);
  void WarnLateListener() const;

  bool m_IsLoggedIn = false;
};

}  // namespace ub
