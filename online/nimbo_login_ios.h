#pragma once
// The other phone platform's half: no login of its own yet, so every call does nothing.
#include "online/nimbo_login_base_platform.h"

namespace ub {

class NimboLoginIos : public NimboLoginBasePlatform {
 public:
  enum class LinkGameCenterErrorCode { AccountAlreadyLinked = 1011, LinkedAccountAlreadyClaimed = 1012 };
};

}  // namespace ub
