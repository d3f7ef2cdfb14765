#pragma once
// Whether an account has a title display name to show on the boards.
#include <optional>
#include <string>

#include "platform/backend.h"

namespace ub {

inline bool HasDisplayName(const std::optional<AccountRecord>& account) {
  return account && account->TitleInfo && !account->TitleInfo->DisplayName.empty();
}
inline std::string DisplayNameOf(const std::optional<AccountRecord>& account) {
  return HasDisplayName(account) ? account->TitleInfo->DisplayName : std::string();
}

}  // namespace ub
