#pragma once
// Reads a pack's level asset. A shape that cannot be played is left out with a message
// naming the pack, the shape and the fault, so the game never offers it.
#include <string>
#include <string_view>
#include <vector>

#include "core/pack_data.h"

namespace ub {

struct PackAssetReading {
  PackData pack;                    // the sound shapes; empty when the text is unreadable
  std::vector<std::string> errors;  // one line per fault
  bool readable = false;            // the text is a pack at all
};

// `source` names the asset in the messages.
PackAssetReading ReadPackAsset(std::string_view text, std::string_view source);

}  // namespace ub
