#include "core/pack_asset_reader.h"

#include "core/level_json.h"
#include "core/shape_check.h"

namespace ub {
namespace {

std::string PackLabel(const PackData& pack) {
  return "pack \"" + pack.name + "\" (id " + std::to_string(pack.packId) + ")";
}

}  // namespace

PackAssetReading ReadPackAsset(std::string_view text, std::string_view source) {
  PackAssetReading result;
  const std::string where(source);
  std::optional<Json> j = ParseJson(text);
  if (!j || !j->is_object()) {
    result.errors.push_back(where + ": not a JSON object");
    return result;
  }
  PackData& pack = result.pack;
  if (!ReadOptionalMember(*j, "name", pack.name) || !ReadOptionalMember(*j, "packId", pack.packId)) {
    result.errors.push_back(where + ": \"name\" must be a string and \"packId\" an integer");
    pack = {};
    return result;
  }
  result.readable = true;
  auto shapes = j->find("shapeDatas");
  if (shapes == j->end()) return result;
  if (!shapes->is_array()) {
    result.errors.push_back(where + ", " + PackLabel(pack) + ": \"shapeDatas\" must be a list");
    return result;
  }
  for (size_t i = 0; i < shapes->size(); ++i) {
    ShapeData shape;
    std::string fault = ReadShapeData((*shapes)[i], shape);
    std::string label = where + ", " + PackLabel(pack) + ", shape " +
                        (fault.empty() ? std::to_string(shape.shapeId) : "#" + std::to_string(i + 1));
    if (!fault.empty()) {
      result.errors.push_back(label + ": " + fault);
      continue;
    }
    const std::vector<std::string> faults = FindShapeFaults(shape);
    for (const std::string& f : faults) result.errors.push_back(label + ": " + f);
    if (faults.empty()) pack.shapeDatas.push_back(std::move(shape));
  }
  return result;
}

}  // namespace ub
