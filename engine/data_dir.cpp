/*
 * Picks the data folder from the environment, falling back step by step; it only builds the path
 * and creates nothing on disk.
 */
#include "engine/data_dir.h"

#include <cstdlib>

namespace ub {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "unbroken";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "unbroken";
  return std::filesystem::path(".") / "unbroken-data";
}

}  // namespace ub
