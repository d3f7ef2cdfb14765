#pragma once
// Backend records as JSON for the log. None of them carries a session ticket: a login
// result is never written whole.
#include <string>

#include "platform/backend.h"
#include "platform/json.h"

namespace ub {

Json ToJson(const AccountRecord& account);
Json ToJson(const BackendError& error);
// "ConnectionError (1)"
std::string ErrorCodeText(BackendErrorCode code);

}  // namespace ub
