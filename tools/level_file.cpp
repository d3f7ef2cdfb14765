#include "tools/level_file.h"

#include "core/level_json.h"
#include "core/pack_asset_reader.h"
#include "core/shape_check.h"
#include "platform/engine.h"

namespace ub {

LevelFile ReadLevelFile(const std::string& path) {
  LevelFile file;
  std::optional<std::string> text = ReadTextFile(path);
  if (!text) {
    file.errors.push_back(path + ": cannot be read");
    return file;
  }
  std::optional<Json> j = ParseJson(*text);
  // A shape has its dots at the top; a pack has them inside "shapeDatas".
  if (j && j->is_object() && j->contains("vertices") && !j->contains("shapeDatas")) {
    file.singleShape = true;
    ShapeData shape;
    std::string fault = ReadShapeData(*j, shape);
    if (!fault.empty()) {
      file.errors.push_back(path + ": " + fault);
      return file;
    }
    file.readable = true;
    file.pack.packId = shape.packId;
    for (const std::string& f : FindShapeFaults(shape))
      file.errors.push_back(path + ", shape " + std::to_string(shape.shapeId) + ": " + f);
    if (file.errors.empty()) file.pack.shapeDatas.push_back(std::move(shape));
    return file;
  }
  PackAssetReading reading = ReadPackAsset(*text, path);
  file.pack = std::move(reading.pack);
  file.errors = std::move(reading.errors);
  file.readable = reading.readable;
  return file;
}

}  // namespace ub
