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
  if (text.size() > kMaxPackAssetBytes) {
    result.errors.push_back(where + ": it is " + std::to_string(text.size()) + " bytes long, more than a pack asset may be (" +
                            std::to_string(kMaxPackAssetBytes) + ")");
    return result;
  }
  JsonParse parse = ParseJsonExplained(text);
  if (!parse.value) {
    result.errors.push_back(where + ": " + parse.error);
    return result;
  }
  const Json& j = *parse.value;
  if (!j.is_object()) {
    result.errors.push_back(where + ": it is not a pack asset: its JSON is " + std::string(j.type_name()) +
                            ", not an object");
    return result;
  }
  auto shapes = j.find("shapeDatas");
  if (shapes == j.end()) {
    result.errors.push_back(where + ": it is not a pack asset: it has no \"shapeDatas\" list");
    return result;
  }
  PackData& pack = result.pack;
  if (!ReadOptionalMember(j, "name", pack.name) || !ReadOptionalMember(j, "packId", pack.packId)) {
    result.errors.push_back(where + ": \"name\" must be a string and \"packId\" an integer");
    pack = {};
    return result;
  }
  result.readable = true;
  if (!shapes->is_array()) {
    result.errors.push_back(where + ", " + PackLabel(pack) + ": \"shapeDatas\" must be a list");
    return result;
  }
  if (shapes->empty()) {
    result.errors.push_back(where + ", " + PackLabel(pack) + ": it holds no shapes");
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
