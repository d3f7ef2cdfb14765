#include "engine/text_asset.h"

#include <fstream>
#include <sstream>

namespace ub {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

TextAssetRef LoadTextAsset(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadTextFile(path);
  return text ? MakeTextAsset(path.string(), std::move(*text)) : nullptr;
}

}  // namespace ub
