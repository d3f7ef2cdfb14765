/*
 * Sends the two kinds of login with the game's title id and wraps the caller's callback, so that a
 * successful answer stores the session that later calls attach.
 */
#include "online/backend_client.h"

namespace ub {

BackendClient::ResultCallback<LoginResult> BackendClient::KeepingSession(ResultCallback<LoginResult> onResult) {
  // The session is stored before the caller's callback runs, so that callback can already make
  // calls that need it. A failed login does not come through here and leaves the earlier session
  // in place. The lambda holds this, so the client must outlive a pending login.
  return [this, onResult = std::move(onResult)](const LoginResult& result) {
    session_ = result.SessionTicket;
    if (onResult) onResult(result);
  };
}

void BackendClient::LoginWithDeviceId(DeviceIdLoginRequest request, ResultCallback<LoginResult> onResult,
                                      ErrorCallback onError) {
  request.TitleId = titleId;
  backend_.LoginWithDeviceId(request, KeepingSession(std::move(onResult)), std::move(onError));
}

void BackendClient::LoginWithCustomId(CustomIdLoginRequest request, ResultCallback<LoginResult> onResult,
                                      ErrorCallback onError) {
  request.TitleId = titleId;
  backend_.LoginWithCustomId(request, KeepingSession(std::move(onResult)), std::move(onError));
}

}  // namespace ub
