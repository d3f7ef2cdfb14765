#pragma once
// The device-id half of the sign-in, used on the phone and on the desktop alike: it signs
// in by the device's id and can unlink the platform game-service account.
#include "online/nimbo_login_base_platform.h"

namespace ub {

class NimboLoginAndroid : public NimboLoginBasePlatform {
 public:
  // The backend's error codes for linking the platform account; nothing reads them yet.
  enum class LinkGoogleErrorCode {
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidGoogleToken = 1026,
    GoogleOAuthNotConfiguredForTitle = 1270,
    GoogleOAuthError = 1271,
    GoogleOAuthNoIdTokenIncludedInResponse = 1275,
  };

  void LoginByDeviceId() override;
  void UnlinkGameService() override;
};

}  // namespace ub
