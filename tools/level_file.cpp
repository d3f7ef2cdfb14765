/*
 * Reads one JSON file and fills a LevelFile from it, choosing the reader by which top-level key
 * the object has. Problems are collected as messages that name the path, not thrown from here. A
 * failure to read, a file over the size limit, bad JSON or an unknown kind each end the reading
 * with a single message.
 */
#include "tools/level_file.h"

#include "core/level_json.h"
#include "core/master_data_reader.h"
#include "core/pack_asset_reader.h"
#include "core/shape_check.h"
#include "platform/engine.h"

namespace ub {
namespace {

// Expects a file with no errors yet, because the empty error list at the end is what decides
// whether the shape is kept.
void ReadShapeFile(const std::string& path, const Json& j, LevelFile& file) {
  file.singleShape = true;
  ShapeData shape;
  std::string fault = ReadShapeData(j, shape);
  if (!fault.empty()) {
    file.errors.push_back(path + ": " + fault);
    return;
  }
  // From here the shape counts as readable even if faults follow: the pack id is set and the
  // faults are listed, but the shape itself stays out of the pack.
  file.readable = true;
  file.pack.packId = shape.packId;
  for (const std::string& f : FindShapeFaults(shape))
    file.errors.push_back(path + ", shape " + std::to_string(shape.shapeId) + ": " + f);
  if (file.errors.empty()) file.pack.shapeDatas.push_back(std::move(shape));
}

void ReadMasterDataFile(const std::string& path, const std::string& text, LevelFile& file) {
  file.masterData = true;
  MasterDataReading reading = ReadMasterData(text, path);
  file.readable = reading.readable;
  if (!reading.readable) file.errors.push_back(path + ": " + reading.error);
  for (std::string& fault : reading.faults) file.errors.push_back(std::move(fault));
}

}  // namespace

LevelFile ReadLevelFile(const std::string& path) {
  LevelFile file;
  std::string why;
  std::optional<std::string> text = ReadTextFile(path, &why);
  if (!text) {
    file.errors.push_back(path + ": cannot be read: " + why);
    return file;
  }
  // Checked before parsing, so an oversized file costs no parse; one of exactly the limit passes.
  if (text->size() > kMaxPackAssetBytes) {
    file.errors.push_back(path + ": it is " + std::to_string(text->size()) + " bytes long, more than a level file may be (" +
                          std::to_string(kMaxPackAssetBytes) + ")");
    return file;
  }
  JsonParse parse = ParseJsonExplained(*text);
  if (!parse.value) {
    file.errors.push_back(path + ": " + parse.error);
    return file;
  }
  const Json& j = *parse.value;
  if (!j.is_object()) {
    file.errors.push_back(path + ": it is not a pack asset, a shape or master data: its JSON is " +
                          std::string(j.type_name()) + ", not an object");
    return file;
  }
  // A pack has its shapes in "shapeDatas", a shape its dots at the top, the master data
  // its packs in "packDatas".
  if (j.contains("shapeDatas")) {
    // The keys are tried in order, so a file with both "shapeDatas" and "vertices" is read as a
    // pack. This reader takes the raw text, not the parsed value.
    PackAssetReading reading = ReadPackAsset(*text, path);
    file.pack = std::move(reading.pack);
    file.errors = std::move(reading.errors);
    file.readable = reading.readable;
  } else if (j.contains("vertices")) {
    ReadShapeFile(path, j, file);
  } else if (j.contains("packDatas")) {
    ReadMasterDataFile(path, *text, file);
  } else {
    file.errors.push_back(path +
                          ": it is not a pack asset, a shape or master data: it has none of \"shapeDatas\", "
                          "\"vertices\" and \"packDatas\"");
  }
  return file;
}

}  // namespace ub
