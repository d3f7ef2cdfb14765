#pragma once
// Checks the strokes players report against the shipped level assets, with the game's own
// puzzle rules: a stroke solves its shape when it is a complete drawing that uses every
// pass of every edge.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/shape_data.h"

namespace ub {

class StrokeChecker {
 public:
  // The packs of `levelsFolder` (pack_*.json); a file that cannot be read is named in the log.
  static StrokeChecker FromFolder(const std::filesystem::path& levelsFolder);
  void AddShape(const ShapeData& shape) { shapes_[{shape.packId, shape.shapeId}] = shape; }

  size_t shapeCount() const { return shapes_.size(); }
  bool HasShape(int packId, int shapeId) const { return shapes_.contains({packId, shapeId}); }
  // Whether the stroke (dot ids in order) solves the shape; false for a shape not shipped.
  bool Solves(int packId, int shapeId, const std::vector<int>& stroke) const;

 private:
  std::map<std::pair<int, int>, ShapeData> shapes_;
};

}  // namespace ub
