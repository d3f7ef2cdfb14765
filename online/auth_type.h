#pragma once

namespace ub {

// Kind of login; stored as its int.
enum class AuthType { None = 0, DeviceId = 1, Service = 2 };

// Outcome of linking the platform account.
enum class LinkResultType { Success = 0, Failure = 1, AlreadyClaimed = 2 };

}  // namespace ub
