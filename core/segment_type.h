#pragma once
// The three kinds of edge segment, as the pools and the playing board tell them apart.
#include <cstdint>

namespace ub {

enum class SegmentType : int32_t { Normal = 0, Arrow = 1, Repeat = 2 };

}  // namespace ub
