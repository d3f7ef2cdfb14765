/*
 * Turns a folder of JSON files into a map from key to served text. The loader checks the name,
 * then the size, then the content, and the first check that fails logs the file and moves on, so
 * one bad file does not stop the rest.
 */
#include "services/title_data_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "platform/json.h"

namespace ub {

bool IsTitleDataKey(std::string_view key) {
  return !key.empty() && key.size() <= 64 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
  });
}

TitleDataReading ReadTitleDataText(std::string_view text) {
  if (text.size() > kMaxTitleDataFileBytes) return {std::nullopt, "larger than 1 MiB"};
  // A blank text is settled before the parser, which would refuse it as not JSON.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {std::string(), {}};
  std::optional<Json> json = ParseJson(text);
  if (!json) return {std::nullopt, "not JSON"};
  if (json->is_string()) return {json->get<std::string>(), {}};
  return {DumpJson(*json), {}};
}

std::map<std::string, std::string> LoadTitleDataFolder(const std::filesystem::path& folder) {
  std::map<std::string, std::string> data;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    Log::Error("Backend: no title data folder at " + folder.string());
    return data;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".json" || !entry.is_regular_file(error)) continue;
    const std::string key = file.stem().string();
    if (!IsTitleDataKey(key)) {
      Log::Error("Backend: title data file " + file.string() + " is left out: its name is not a key");
      continue;
    }
    // Checked before reading, so a huge file is not pulled into memory. When file_size fails it
    // returns the largest value of its type, so that file is left out here too.
    if (entry.file_size(error) > kMaxTitleDataFileBytes) {
      Log::Error("Backend: title data file " + file.string() + " is left out: larger than 1 MiB");
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TitleDataReading reading = ReadTitleDataText(text);
    // The iterators read the buffer directly and leave the stream's state alone, so this catches a
    // file that did not open. Its text is empty and would otherwise be served as a valid empty
    // value.
    if (!in.good() && !in.eof()) reading = {std::nullopt, "unreadable"};
    if (!reading.value) {
      Log::Error("Backend: title data file " + file.string() + " is left out: " + reading.error);
      continue;
    }
    data[key] = std::move(*reading.value);
  }
  return data;
}

}  // namespace ub
