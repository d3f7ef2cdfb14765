#pragma once
// Colours written as hexadecimal text, as the level data and promotion feeds carry them.
#include <string>

#include "platform/engine.h"

namespace ub {

struct UColorUtils {
  UColorUtils() = delete;

  // Accepts "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", the "#" optional; a missing alpha
  // means opaque. On success writes `color` and returns true; otherwise leaves it alone.
  static bool ParseHexString(const std::string& hexString, Color& color);

  // The parsed colour, or `defaulResult` when the text is not a valid colour.
  static Color TryParseHexString(const std::string& hexString, Color defaulResult);
};

}  // namespace ub
