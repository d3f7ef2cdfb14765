// Reads arbitrary text as a title data file, alone and from a folder as the backend
// seeds itself: a served value is the file's JSON string or the JSON's compact text,
// and the folder serves exactly what the reader serves.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_world.h"
#include "platform/json.h"
#include "services/title_data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ub;
  namespace fs = std::filesystem;
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TitleDataReading reading = ReadTitleDataText(text);
  UB_FUZZ_CHECK(reading.value.has_value() != !reading.error.empty());
  if (reading.value && !reading.value->empty()) {
    std::optional<Json> json = ParseJson(text);
    UB_FUZZ_CHECK(json);
    UB_FUZZ_CHECK(json->is_string() ? *reading.value == json->get<std::string>() : ParseJson(*reading.value) == json);
  }

  const fs::path folder = fs::temp_directory_path() / ("ub-title-data-fuzz-" + std::to_string(getpid()));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  std::ofstream(folder / "KEY.json", std::ios::binary) << text;
  const std::map<std::string, std::string> served = LoadTitleDataFolder(folder);
  if (reading.value) {
    UB_FUZZ_CHECK(served.size() == 1 && served.at("KEY") == *reading.value);
  } else {
    UB_FUZZ_CHECK(served.empty());
  }
  return 0;
}
