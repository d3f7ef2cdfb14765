#pragma once
// The title data a backend is seeded with: one JSON file a key in a folder (the key is the
// file name without ".json"). The operators write these files, so each is checked before
// it is served: a file that is not JSON, too large or badly named is left out.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ub {

inline constexpr size_t kMaxTitleDataFileBytes = 1 << 20;

// Letters, digits, '_', '-' and '.', 1 to 64 of them.
bool IsTitleDataKey(std::string_view key);

struct TitleDataReading {
  std::optional<std::string> value;
  std::string error;  // why there is no value
};
// A file holding a JSON string serves that string (so "" serves the empty value); any
// other JSON serves its compact text; a file of only white space serves the empty value.
TitleDataReading ReadTitleDataText(std::string_view text);

// Every readable file of the folder; the others are named in the log. A missing folder
// gives no title data.
std::map<std::string, std::string> LoadTitleDataFolder(const std::filesystem::path& folder);

}  // namespace ub
