#include "core/master_data_reader.h"

#include "core/level_json.h"

namespace ub {
namespace {

using namespace MasterDataLimits;

void CheckPrice(const std::string& where, const char* name, int32_t& value, int32_t fallback,
                std::vector<std::string>& faults) {
  if (value >= 1 && value <= kMaxPrice) return;
  faults.push_back(where + ": \"" + name + "\" is " + std::to_string(value) + ", outside 1.." +
                   std::to_string(kMaxPrice) + "; the default " + std::to_string(fallback) + " is used");
  value = fallback;
}

// The whole table falls back, so its levels stay in step with the other table.
void CheckTable(const std::string& where, const char* name, std::vector<int32_t>& table, int32_t low, int32_t high,
                int32_t step, const std::vector<int32_t>& fallback, std::vector<std::string>& faults) {
  std::string fault;
  if (table.empty()) {
    fault = "is empty";
  } else if (table.size() > kMaxChestLevels) {
    fault = "has " + std::to_string(table.size()) + " levels, more than " + std::to_string(kMaxChestLevels);
  } else {
    for (size_t i = 0; i < table.size() && fault.empty(); ++i) {
      const int32_t v = table[i];
      if (v < low || v > high)
        fault = "level " + std::to_string(i) + " is " + std::to_string(v) + ", outside " + std::to_string(low) +
                ".." + std::to_string(high);
      else if (v % step != 0)
        fault = "level " + std::to_string(i) + " is " + std::to_string(v) + ", not a multiple of " +
                std::to_string(step);
    }
  }
  if (fault.empty()) return;
  faults.push_back(where + ": \"" + name + "\" " + fault + "; the default table is used");
  table = fallback;
}

}  // namespace

const std::vector<int32_t>& DefaultBonusLevelCoins() {
  static const std::vector<int32_t> table = {20, 25, 25, 30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 55, 55, 60, 60, 65};
  return table;
}

const std::vector<int32_t>& DefaultBonusLevelExps() {
  static const std::vector<int32_t> table = {15, 20, 20, 25, 25, 30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 55, 55, 60};
  return table;
}

MasterDataReading ReadMasterData(std::string_view text, std::string_view source) {
  MasterDataReading result;
  const std::string where(source);
  JsonParse parse = ParseJsonExplained(text);
  if (!parse.value) {
    result.error = parse.error;
    return result;
  }
  if (!parse.value->is_object()) {
    result.error = "it is not master data: its JSON is " + std::string(parse.value->type_name()) + ", not an object";
    return result;
  }
  MasterData data;
  if (!FromJson(*parse.value, data)) {
    result.error = "a member has the wrong type or holds a shape that cannot be played";
    return result;
  }
  if (data.packDatas.empty()) {
    result.error = "it lists no pack";
    return result;
  }
  const MasterData defaults;
  CheckPrice(where, "hintCost", data.hintCost, defaults.hintCost, result.faults);
  CheckPrice(where, "rewardedVideoCoin", data.rewardedVideoCoin, defaults.rewardedVideoCoin, result.faults);
  CheckPrice(where, "randomBonusCoin", data.randomBonusCoin, defaults.randomBonusCoin, result.faults);
  CheckTable(where, "bonusLevelCoins", data.bonusLevelCoins, 1, kMaxPrice, 1, DefaultBonusLevelCoins(), result.faults);
  CheckTable(where, "bonusLevelExps", data.bonusLevelExps, kExpPerShape, kMaxChestExp, kExpPerShape,
             DefaultBonusLevelExps(), result.faults);
  result.data = std::move(data);
  result.readable = true;
  return result;
}

}  // namespace ub
