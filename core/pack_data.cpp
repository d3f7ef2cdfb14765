#include <utility>

#include "core/pack_data.h"

namespace ub {

const ShapeData* PackData::GetShapeData(int shapeId) const {
  if (shapeDatas.empty()) return nullptr;
  for (const ShapeData& shape : shapeDatas)
    if (shape.shapeId == shapeId) return &shape;
  return &shapeDatas.front();
}

ShapeData* PackData::GetShapeData(int shapeId) {
  return const_cast<ShapeData*>(std::as_const(*this).GetShapeData(shapeId));
}

int PackData::GetShapeOrder(int shapeId) const {
  for (size_t i = 0; i < shapeDatas.size(); ++i)
    if (shapeDatas[i].shapeId == shapeId) return int(i) + 1;
  return -1;
}

}  // namespace ub
