#pragma once
// Named anchor and pivot points of a rectangle, x then y.
#include "platform/engine.h"

namespace ub::ConstPivot {

inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 Bot{0.5f, 0};
inline constexpr Vec2 BotLeft{0, 0};
inline constexpr Vec2 BotRight{1, 0};

}  // namespace ub::ConstPivot
