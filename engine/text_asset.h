#pragma once
// Text shipped with the app (level packs, configuration), as the scenes hand it to the
// components that read it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ub {

struct TextAsset {
  std::string name;  // where it came from, for messages
  std::string text;
};
using TextAssetRef = std::shared_ptr<const TextAsset>;

inline TextAssetRef MakeTextAsset(std::string name, std::string text) {
  return std::make_shared<const TextAsset>(TextAsset{std::move(name), std::move(text)});
}

// The whole file, or nullopt when it cannot be read; then `why` (when given) says whether
// it is missing, a folder or unreadable, as "it is a folder".
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string* why = nullptr);
// The file as an asset named by its path; nullptr when it cannot be read.
TextAssetRef LoadTextAsset(const std::filesystem::path& path);

}  // namespace ub
