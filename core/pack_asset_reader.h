#pragma once
// Reads a pack's level asset. A shape that cannot be played is left out with a message
// naming the pack, the shape and the fault, so the game never offers it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/pack_data.h"

namespace ub {

// Far above any real pack (the largest shipped is under 100 KB), far below what would
// take the reader's memory.
inline constexpr size_t kMaxPackAssetBytes = 16 << 20;

struct PackAssetReading {
  PackData pack;                    // the sound shapes; empty when the text is unreadable
  std::vector<std::string> errors;  // one line per fault
  bool readable = false;            // the text is a pack at all (one without shapes is, with an error)
};

// `source` names the asset in the messages.
PackAssetReading ReadPackAsset(std::string_view text, std::string_view source);

}  // namespace ub
