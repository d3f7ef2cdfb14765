#pragma once
// A file the level tool reads: a whole pack asset, or one shape in its stored form.
#include <string>
#include <vector>

#include "core/pack_data.h"

namespace ub {

struct LevelFile {
  PackData pack;                    // a single-shape file becomes a pack of one
  bool singleShape = false;
  std::vector<std::string> errors;  // unreadable text, or shapes left out and why
  bool readable = false;
};

LevelFile ReadLevelFile(const std::string& path);

}  // namespace ub
