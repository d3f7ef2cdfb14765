#pragma once
// A random id for this installation, made once and kept in the data folder.
#include <filesystem>
#include <optional>
#include <string>

namespace ub {

// The id in dataDir/device_id; a new one is made (and written) when the file is missing
// or does not hold an id. Writing failures are logged; the id is still returned.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataDir);
// The id kept in dataDir/device_id, without making one; nullopt when there is none.
std::optional<std::string> ReadDeviceId(const std::filesystem::path& dataDir);

}  // namespace ub
