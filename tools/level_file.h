#pragma once
// A file the level tool reads: a whole pack asset, one shape in its stored form, or the
// master data.
#include <string>
#include <vector>

#include "core/pack_data.h"

namespace ub {

struct LevelFile {
  PackData pack;                    // a single-shape file becomes a pack of one
  bool singleShape = false;
  bool masterData = false;          // the file is master data: no shapes, its faults in errors
  std::vector<std::string> errors;  // unreadable text, shapes left out and why, values out of range
  bool readable = false;
};

LevelFile ReadLevelFile(const std::string& path);

}  // namespace ub
