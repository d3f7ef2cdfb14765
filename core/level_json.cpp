#include "core/level_json.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "core/shape_check.h"

namespace ub {
namespace {

// Reads the members in order and remembers the first one present but unreadable.
class MemberReader {
 public:
  explicit MemberReader(const Json& j) : j_(j) {}
  template <class T>
  MemberReader& operator()(std::string_view name, T& out) {
    if (failed_.empty() && !ReadOptionalMember(j_, name, out)) failed_ = name;
    return *this;
  }
  const std::string& failed() const { return failed_; }
  bool ok() const { return failed_.empty(); }

 private:
  const Json& j_;
  std::string failed_;
};

// A float written by its shortest text, so 0.1f is stored as 0.1 and reads back the same.
Json FloatJson(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc{}) return double(value);
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

template <class T>
Json ListJson(const std::vector<T>& items) {
  Json list = Json::array();
  for (const T& item : items) list.push_back(ToJson(item));
  return list;
}

}  // namespace

bool FromJson(const Json& j, Vec2& point) { return MemberReader(j)("x", point.x)("y", point.y).ok(); }

bool FromJson(const Json& j, Int2& pair) { return MemberReader(j)("x", pair.x)("y", pair.y).ok(); }

bool FromJson(const Json& j, Color& color) {
  return MemberReader(j)("r", color.r)("g", color.g)("b", color.b)("a", color.a).ok();
}

std::string ReadShapeData(const Json& j, ShapeData& shape) {
  if (!j.is_object()) return "a shape must be a JSON object";
  // Refused before anything is copied out of the text.
  auto count = [&j](const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_array() ? it->size() : size_t(0);
  };
  std::string size = FindSizeFault(count("vertices"), count("edges") + count("arrowEdges") + count("repeatEdges"));
  if (!size.empty()) return size;
  MemberReader read(j);
  read("packId", shape.packId)("shapeId", shape.shapeId)("vertices", shape.vertices)("edges", shape.edges)(
      "arrowEdges", shape.arrowEdges)("repeatEdges", shape.repeatEdges)("rotateZ", shape.rotateZ)(
      "verticeColor", shape.verticeColor)("edgeColor", shape.edgeColor)("drawColor", shape.drawColor);
  if (read.ok()) return {};
  return "member \"" + read.failed() + "\" has the wrong type";
}

// A shape inside another record (a pack, the master data) reaches the board as it is, so
// one that cannot be played makes its record unreadable. The level-asset reader holds shapes
// to the same rules but leaves them out one by one, naming their faults.
bool FromJson(const Json& j, ShapeData& shape) { return ReadShapeData(j, shape).empty() && IsWellFormed(shape); }

bool FromJson(const Json& j, PackData& pack) {
  return MemberReader(j)("name", pack.name)("packId", pack.packId)("shapeDatas", pack.shapeDatas).ok();
}

bool FromJson(const Json& j, MasterData& data) {
  return MemberReader(j)("packDatas", data.packDatas)("bonusLevelCoins", data.bonusLevelCoins)(
             "bonusLevelExps", data.bonusLevelExps)("hintCost", data.hintCost)(
             "rewardedVideoCoin", data.rewardedVideoCoin)("randomBonusCoin", data.randomBonusCoin)
      .ok();
}

bool FromJson(const Json& j, ShapeColorGroup& group) {
  int32_t type = int32_t(group.type);
  MemberReader read(j);
  read("name", group.name)("type", type)("dotColor", group.dotColor)("edgeColor", group.edgeColor)(
      "drawEdgeColor", group.drawEdgeColor);
  std::optional<ColorType> known = ColorTypeFromInt(type);
  if (!read.ok() || !known) return false;
  group.type = *known;
  return true;
}

Json ToJson(Vec2 point) { return {{"x", FloatJson(point.x)}, {"y", FloatJson(point.y)}}; }

Json ToJson(Int2 pair) { return {{"x", pair.x}, {"y", pair.y}}; }

Json ToJson(Color color) {
  return {{"r", FloatJson(color.r)}, {"g", FloatJson(color.g)}, {"b", FloatJson(color.b)}, {"a", FloatJson(color.a)}};
}

// nlohmann keeps members sorted, so the written order is alphabetical; readers match by name.
Json ToJson(const ShapeData& shape) {
  return {{"packId", shape.packId},
          {"shapeId", shape.shapeId},
          {"vertices", ListJson(shape.vertices)},
          {"edges", ListJson(shape.edges)},
          {"arrowEdges", ListJson(shape.arrowEdges)},
          {"repeatEdges", ListJson(shape.repeatEdges)},
          {"rotateZ", shape.rotateZ},
          {"verticeColor", shape.verticeColor},
          {"edgeColor", shape.edgeColor},
          {"drawColor", shape.drawColor}};
}

Json ToJson(const PackData& pack) {
  return {{"name", pack.name}, {"packId", pack.packId}, {"shapeDatas", ListJson(pack.shapeDatas)}};
}

Json ToJson(const MasterData& data) {
  return {{"packDatas", ListJson(data.packDatas)},
          {"bonusLevelCoins", data.bonusLevelCoins},
          {"bonusLevelExps", data.bonusLevelExps},
          {"hintCost", data.hintCost},
          {"rewardedVideoCoin", data.rewardedVideoCoin},
          {"randomBonusCoin", data.randomBonusCoin}};
}

Json ToJson(const ShapeColorGroup& group) {
  return {{"name", group.name},
          {"type", int32_t(group.type)},
          {"dotColor", ToJson(group.dotColor)},
          {"edgeColor", ToJson(group.edgeColor)},
          {"drawEdgeColor", ToJson(group.drawEdgeColor)}};
}

}  // namespace ub
