/*
 * Turns hexadecimal colour text into channels from 0 to 1. The digit count fixes the layout, then
 * HexDigit decodes each character. TryParseHexString relies on ParseHexString leaving its output
 * untouched on failure.
 */
#include "framework/ucolor_utils.h"

#include <array>
#include <optional>

namespace ub {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

bool UColorUtils::ParseHexString(const std::string& hexString, Color& color) {
  const std::string text = hexString.starts_with('#') ? hexString : "#" + hexString;
  const std::string_view digits = std::string_view(text).substr(1);
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;

  // One digit per channel reads as that digit doubled ("F" is "FF"), so /15 equals /255.
  const size_t width = n <= 4 ? 1 : 2;
  const float scale = width == 1 ? 15.f : 255.f;
  std::array<float, 4> channels = {1, 1, 1, 1};
  for (size_t i = 0; i < n / width; ++i) {
    int value = 0;
    for (size_t k = 0; k < width; ++k) {
      const std::optional<int> d = HexDigit(digits[i * width + k]);
      if (!d) return false;
      // Base 16, high digit first: "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
      value = value * 16 + *d;
    }
    channels[i] = value / scale;
  }
  // Written only once every digit has passed, so a bad last digit cannot leave a half-changed
  // colour.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

Color UColorUtils::TryParseHexString(const std::string& hexString, Color defaulResult) {
  Color result = defaulResult;
  ParseHexString(hexString, result);
  return result;
}

}  // namespace ub
