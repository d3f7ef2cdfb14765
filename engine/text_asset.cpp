/*
 * Reads a whole file into memory: as a string with an optional reason for failure, or as a shared
 * asset that answers nullptr and drops the reason.
 */
#include "engine/text_asset.h"

#include <fstream>
#include <sstream>

namespace ub {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::error_code error;
  // The overload with an error code does not throw; its message is kept for the case where opening
  // fails.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return fail("it does not exist");
  // A folder opens as a stream and reads as empty, which would pass for an empty file.
  if (status.type() == std::filesystem::file_type::directory) return fail("it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("it cannot be opened" + (error ? " (" + error.message() + ")" : std::string()));
  std::ostringstream text;
  // An empty file sets the fail bit of `text` alone, so it comes back as an empty string, not
  // nullopt.
  text << in.rdbuf();
  if (in.bad()) return fail("it cannot be read");
  return std::move(text).str();
}

TextAssetRef LoadTextAsset(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadTextFile(path);
  return text ? MakeTextAsset(path.string(), std::move(*text)) : nullptr;
}

}  // namespace ub
