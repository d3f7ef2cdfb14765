/*
 * Converts colour types to names and integers to colour types, with the name table's length as the
 * bound for both.
 */
#include "core/color_type.h"

#include <array>

namespace ub {
namespace {

constexpr std::array<std::string_view, 11> kNames = {
    "C0_Blue", "C1_BlueStrong", "C2_Green", "C3_Green_Blue", "C4_Navi", "C5_Orange",
    "C6_Red", "C7_Red_Orange", "C8_Violet_Blue", "C9_Violet_Strong", "C10_Random",
};

}  // namespace

std::string_view ColorTypeName(ColorType type) {
  // A negative value becomes a huge index here, so it too yields the empty name.
  auto index = size_t(type);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<ColorType> ColorTypeFromInt(int32_t value) {
  if (value < 0 || value >= int32_t(kNames.size())) return std::nullopt;
  return ColorType(value);
}

}  // namespace ub
