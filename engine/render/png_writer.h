#pragma once
// Saves a bitmap as a PNG file.
#include <filesystem>

#include "../bitmap.h"

namespace ub {

// False (and an error in the log) when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace ub
