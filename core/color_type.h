#pragma once
// The colour groups a shape can be painted with; values are the stored form.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ub {

enum class ColorType : int32_t {
  C0_Blue = 0,
  C1_BlueStrong = 1,
  C2_Green = 2,
  C3_Green_Blue = 3,
  C4_Navi = 4,
  C5_Orange = 5,
  C6_Red = 6,
  C7_Red_Orange = 7,
  C8_Violet_Blue = 8,
  C9_Violet_Strong = 9,
  C10_Random = 10,  // not a colour: asks for any group at random
};

// The holder the colour types are reached through, as ColorData::ColorType.
struct ColorData {
  using ColorType = ub::ColorType;
};

// "C5_Orange" and so on; "" for a value outside the enumeration.
std::string_view ColorTypeName(ColorType type);
std::optional<ColorType> ColorTypeFromInt(int32_t value);

}  // namespace ub
