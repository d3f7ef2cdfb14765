/*
 * Reads an outside graph file into XFlowData and turns it into a shape, or a list of such files
 * into a pack. The JSON readers fill the structs part by part; the conversion then replaces vertex
 * ids by list positions, recentres the dots and sorts the edges by kind. Pack conversion runs the
 * single conversion per source and adds ids and colours.
 */
#include "tools/xflow_data.h"

#include <algorithm>

#include "core/level_json.h"
#include "tools/shape_id.h"

namespace ub {
namespace {

// Once a read has failed, ok stays false and the short circuit skips the reads after it, so
// callers need to check it just once, at the end.
template <class T>
bool Read(const Json& j, std::string_view name, T& out, bool& ok) {
  ok = ok && ReadOptionalMember(j, name, out);
  return ok;
}

}  // namespace

int XFlowData::IndexOfV(const std::string& vId) const {
  for (size_t i = 0; i < vertices.size(); ++i)
    if (!vertices[i].id.empty() && vertices[i].id == vId) return int(i);
  return -1;
}

Int2 XFlowData::EdgeIntData(const XFlowEdge& edge) const { return {IndexOfV(edge.start), IndexOfV(edge.end)}; }

Vec2 XFlowData::Center() const {
  // With no vertices these starting values remain and the centre is (5000, 5000).
  int32_t minX = 10000, maxX = 0, minY = 10000, maxY = 0;
  for (const XFlowVertex& v : vertices) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  // In double: the sum of two int32 coordinates may not fit an int32.
  return {float((double(minX) + maxX) * 0.5), float((double(minY) + maxY) * 0.5)};
}

bool FromJson(const Json& j, XFlowEdge& edge) {
  bool ok = true;
  Read(j, "end", edge.end, ok), Read(j, "lock", edge.lock, ok), Read(j, "id", edge.id, ok);
  Read(j, "start", edge.start, ok), Read(j, "repeat", edge.repeat, ok);
  return ok;
}

bool FromJson(const Json& j, XFlowVertex& vertex) {
  bool ok = true;
  Read(j, "x", vertex.x, ok), Read(j, "id", vertex.id, ok), Read(j, "y", vertex.y, ok);
  return ok;
}

bool FromJson(const Json& j, XFlowColor& c) {
  bool ok = true;
  Read(j, "nav_bar_text", c.nav_bar_text, ok), Read(j, "line_tmp", c.line_tmp, ok);
  Read(j, "hint_circle", c.hint_circle, ok), Read(j, "line_act", c.line_act, ok);
  Read(j, "btn_circle", c.btn_circle, ok), Read(j, "back", c.back, ok), Read(j, "vertex", c.vertex, ok);
  Read(j, "hint_color", c.hint_color, ok), Read(j, "nav_bar", c.nav_bar, ok), Read(j, "line_def", c.line_def, ok);
  Read(j, "hint_text", c.hint_text, ok);
  return ok;
}

bool FromJson(const Json& j, XFlowGraph& graph) {
  bool ok = true;
  Read(j, "height", graph.height, ok), Read(j, "width", graph.width, ok);
  return ok;
}

// A failed read in any of the four parts rejects the source, the colours and graph size included,
// though the conversion uses neither.
bool FromJson(const Json& j, XFlowData& data) {
  bool ok = true;
  Read(j, "edges", data.edges, ok), Read(j, "color", data.color, ok);
  Read(j, "vertices", data.vertices, ok), Read(j, "graph", data.graph, ok);
  return ok;
}

bool ConvertXFlowData::ConvertAsset() { return DoConvertAsset(asset).has_value(); }

std::optional<ShapeData> ConvertXFlowData::DoConvertAsset(const std::string& pAsset) {
  std::optional<Json> j = ParseJson(pAsset);
  XFlowData data;
  if (!j || !j->is_object() || !FromJson(*j, data)) return std::nullopt;
  // Replaced only after the whole text has been read, so a source that fails leaves the previous
  // one in place.
  xflowData = std::move(data);
  ShapeData shape;
  shape.packId = packId;
  const Vec2 c = xflowData.Center();
  // Subtracting from the centre flips both axes: x values 100 and 300 have centre 200 and become
  // 100 and -100. The order is kept because edges refer to dots by position.
  for (const XFlowVertex& v : xflowData.vertices) shape.vertices.push_back({c.x - float(v.x), c.y - float(v.y)});
  for (const XFlowEdge& edge : xflowData.edges) {
    // An end whose id matches no vertex comes through as -1, and the edge is still added.
    const Int2 pair = xflowData.EdgeIntData(edge);
    // A count of 5 ends up as the same repeat edge as 2; 0 and 1 both give a normal edge.
    if (edge.lock) shape.arrowEdges.push_back(pair);
    else if (edge.repeat > 1) shape.repeatEdges.push_back(pair);
    else shape.edges.push_back(pair);
  }
  return shape;
}

const PackData& ConvertXFlowData::ConvertListAssetToPack(bool logPack) {
  packData = {};
  packData.name = packName;
  packData.packId = packId;
  for (size_t i = 0; i < listAsset.size(); ++i) {
    std::optional<ShapeData> shape = DoConvertAsset(listAsset[i]);
    if (!shape) {
      Log::Error("ConvertXFlowData: source " + std::to_string(i + 1) + " is not an outside graph file");
      continue;
    }
    shape->packId = packId;
    // Numbered by place in listAsset, not in the pack: if the second source of pack 3 fails, the
    // third still gets 303.
    shape->shapeId = ComposedShapeId(packId, int(i) + 1);
    shape->edgeColor = edgeColor;
    shape->verticeColor = verticeColor;
    shape->drawColor = drawColor;
    packData.shapeDatas.push_back(std::move(*shape));
  }
  if (logPack) Log::Info(DumpJson(ToJson(packData)));
  // A reference to the member, so the next call overwrites what the caller sees.
  return packData;
}

}  // namespace ub
