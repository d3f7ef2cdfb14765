#pragma once
// A pack: its title and its shapes in play order.
#include <cstdint>
#include <string>
#include <vector>

#include "core/shape_data.h"

namespace ub {

struct PackData {
  std::string name;
  int32_t packId = 0;
  std::vector<ShapeData> shapeDatas;

  int nShape() const { return int(shapeDatas.size()); }
  // The first shape with that id, else the first shape; nullptr for an empty pack.
  ShapeData* GetShapeData(int shapeId);
  const ShapeData* GetShapeData(int shapeId) const;
  // 1-based position of the shape, or -1 when the pack does not hold it.
  int GetShapeOrder(int shapeId) const;

  bool operator==(const PackData&) const = default;
};

}  // namespace ub
