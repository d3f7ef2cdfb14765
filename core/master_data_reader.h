#pragma once
// Reads the configured master data and holds its values to sane ranges. A value outside
// its range is replaced by the shipped default and named in `faults`, so a mistyped price
// can neither give coins away nor lock the chest.
#include <string>
#include <string_view>
#include <vector>

#include "core/master_data.h"

namespace ub {

namespace MasterDataLimits {
inline constexpr int32_t kMaxPrice = 100000;  // any price or reward in coins
inline constexpr int32_t kMaxChestExp = 100000;
inline constexpr size_t kMaxChestLevels = 1000;
inline constexpr int32_t kExpPerShape = 5;  // chest bars fill in these steps, so their sizes are multiples
}  // namespace MasterDataLimits

// The shipped chest tables, used when a configured one is out of range.
const std::vector<int32_t>& DefaultBonusLevelCoins();
const std::vector<int32_t>& DefaultBonusLevelExps();

struct MasterDataReading {
  MasterData data;                  // the values in range, defaults for the rest
  bool readable = false;            // a master data object with at least one pack
  std::string error;                // why it is not readable
  std::vector<std::string> faults;  // one line per value replaced by its default
};

// `source` names the file in the messages.
MasterDataReading ReadMasterData(std::string_view text, std::string_view source);

}  // namespace ub
