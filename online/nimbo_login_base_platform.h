#pragma once
// The platform half of the sign-in: the login calls that differ per platform, and the
// lists that tell their outcomes.
#include "online/auth_type.h"
#include "online/backend_client.h"
#include "platform/backend.h"
#include "platform/engine.h"

namespace ub {

class NimboLoginBasePlatform : public Component {
 public:
  Listeners<const LoginResult&> OnLoginSuccessLitener;
  Listeners<const BackendError&> OnLoginFailureListener;
  Listeners<LinkResultType> OnLinkResultListener;
  Listeners<bool> OnUnlinkResultListener;

  BackendClient* backend = nullptr;  // wired by the scene

  // Nothing here; the platforms that have them override.
  virtual void LoginByDeviceId() {}
  virtual void LoginByGameService() {}
  virtual void LinkToGameService() {}
  virtual void UnlinkGameService() {}

  // Adding removes the same listener first, so none is held twice.
  template <class... A>
  void AddOnLoginSuccessListener(A&&... a) { OnLoginSuccessLitener.Add(std::forward<A>(a)...); }
  template <class... A>
  void RemoveOnLogedInListener(A&&... a) { OnLoginSuccessLitener.Remove(std::forward<A>(a)...); }
  template <class... A>
  void AddOnLoginFailureListener(A&&... a) { OnLoginFailureListener.Add(std::forward<A>(a)...); }
  template <class... A>
  void RemoveOnLoginFailureListener(A&&... a) { OnLoginFailureListener.Remove(std::forward<A>(a)...); }
  template <class... A>
  void AddLinkResultListener(A&&... a) { OnLinkResultListener.Add(std::forward<A>(a)...); }
  template <class... A>
  void RemoveLinkResultListener(A&&... a) { OnLinkResultListener.Remove(std::forward<A>(a)...); }
  template <class... A>
  void AddUnlinkResultListener(A&&... a) { OnUnlinkResultListener.Add(std::forward<A>(a)...); }
  template <class... A>
  void RemoveUnlinkResultListener(A&&... a) { OnUnlinkResultListener.Remove(std::forward<A>(a)...); }

  virtual void OnLoginSuccess(const LoginResult& result) { OnLoginSuccessLitener.Raise(result); }
  virtual void OnLoginFailure(const BackendError& error) { OnLoginFailureListener.Raise(error); }
  virtual void OnLinkResult(LinkResultType result) { OnLinkResultListener.Raise(result); }
  virtual void OnUnlinkResult(bool success) { OnUnlinkResultListener.Raise(success); }
};

}  // namespace ub
