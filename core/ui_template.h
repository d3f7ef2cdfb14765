#pragma once
// A template of a UI element: a builder that makes and configures a fresh object under a
// parent and returns it. It stands where a prefab would, so pools and boards can make
// as many copies as they need.
#include <functional>

#include "platform/engine.h"

namespace ub {

using UITemplate = std::function<GameObject&(GameObject& parent)>;

}  // namespace ub
