#pragma once
// After sign-in, sees that the account has a display name: without one it waits for the
// platform game service's sign-in and posts that user's name. It can also open the name
// dialog, once per installation unless forced.
#include <functional>
#include <optional>
#include <string>

#include "online/backend_client.h"
#include "online/nimbo_type_name_ui.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/game_service.h"

namespace ub {

class NimboAccountInfoChecker : public Component {
 public:
  static inline const std::string CHECKED_KEY = "AccountInfoChecker_CHECKED_KEY";

  // Wired by the scene.
  BackendClient* backend = nullptr;
  std::function<NimboTypeNameUI*()> typeNameUIPrefabs;  // makes the dialog, inactive
  Ref<NimboTypeNameUI> typeNameUI;
  // The platform game service, found when asked (it may come later); none: never signed in.
  std::function<GameService*()> gameService;

  void OnLogginSuccess();
  void OnReceivedAccountInfo(const std::optional<AccountRecord>& info);
  void PostName(const std::string& username);
  void OpenTypeNameUI(bool force);

 protected:
  void Start() override;

 private:
  Routine DoSetupName();
};

}  // namespace ub
