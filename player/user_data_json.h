#pragma once
// The stored form of the progress record: {"coin", "listPacks", "chestLevel",
// "currentChestProgress"}, each pack state {"canOpen", "nCompletedShape", "packId",
// "isUnlocked", "listCompletedShape"}. The two leading pack members are derived values,
// written for readers of the text and ignored when read.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "player/user_data.h"

namespace ub {

struct UserDataReading {
  bool readable = false;  // the text is a JSON object; otherwise nothing in it is used
  std::string error;      // why it is not readable
  UserData userData;      // everything in the text that could be trusted
  // What was clamped, dropped or merged to get there, one line each; empty for a record
  // the game wrote itself.
  std::vector<std::string> repairs;
};

// Never throws. Missing members keep their defaults without a repair line.
UserDataReading ReadUserData(std::string_view text);

OrderedJson ToJson(const PackState& state);
OrderedJson ToJson(const UserData& data);
std::string WriteUserData(const UserData& data);

}  // namespace ub
