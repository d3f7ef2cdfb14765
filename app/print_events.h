#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace ub {

// Prints the events stored in the data folder, one line each, oldest first, from `since`
// ("YYYY-MM-DD") on when given. Lines that do not read are counted on stderr. 2 for a
// `since` that is not a date.
int PrintEvents(const std::filesystem::path& dataDir, std::optional<std::string_view> since);

}  // namespace ub
