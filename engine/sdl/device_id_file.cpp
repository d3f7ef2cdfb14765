/*
 * Keeps one random id in a file of the data folder. Loading first tries to read a well-formed id,
 * and otherwise makes one, writes it to a temporary file and renames that over the real one. When
 * writing fails the new id is still returned but not kept, so the next run makes another.
 */
#include "engine/sdl/device_id_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

#include "engine/log.h"

namespace ub {
namespace {

constexpr const char* kFileName = "device_id";

bool LooksLikeId(const std::string& id) {
  return id.size() >= 8 && id.size() <= 64 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

std::string NewId() {
  std::random_device entropy;
  const char* hex = "0123456789abcdef";
  std::string id;
  // Masking to four bits picks one of 16 digits; 32 of them make 128 bits and pass LooksLikeId.
  for (int i = 0; i < 32; ++i) id += hex[entropy() & 15];
  return id;
}

}  // namespace

std::optional<std::string> ReadDeviceId(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / kFileName);
  std::string id;
  if (in && std::getline(in, id) && LooksLikeId(id)) return id;
  return std::nullopt;
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  if (std::optional<std::string> id = ReadDeviceId(dataDir)) return *id;
  std::string id = NewId();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // Written aside and renamed, so a crash never leaves a half-written id behind.
  const std::filesystem::path temp = dataDir / (std::string(kFileName) + ".tmp");
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    // Flushing here brings a full disk to light before the rename.
    if (!out.flush()) {
      Log::Error("DeviceId: cannot write " + temp.string());
      return id;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) Log::Error("DeviceId: cannot write " + file.string() + ": " + ec.message());
  return id;
}

}  // namespace ub
