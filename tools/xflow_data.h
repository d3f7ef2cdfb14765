#pragma once
// The outside graph-puzzle format the developer converter reads, and the converter itself:
// one source file becomes one shape, a list of them one pack. The game never runs it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/pack_data.h"
#include "platform/engine.h"
#include "platform/json.h"

namespace ub {

struct XFlowEdge {
  std::string end;     // id of the end vertex
  bool lock = false;   // one way, from start to end
  int32_t id = 0;
  std::string start;   // id of the start vertex
  int32_t repeat = 0;  // passes; above 1 makes a repeat edge
};

struct XFlowVertex {
  int32_t x = 0;
  std::string id;
  int32_t y = 0;
};

// The source app's colours; the conversion ignores them.
struct XFlowColor {
  std::string nav_bar_text, line_tmp, hint_circle, line_act, btn_circle, back, vertex, hint_color, nav_bar, line_def,
      hint_text;
};

struct XFlowGraph {
  int32_t height = 0;
  int32_t width = 0;
};

struct XFlowData {
  std::vector<XFlowEdge> edges;
  XFlowColor color;
  std::vector<XFlowVertex> vertices;
  XFlowGraph graph;

  // The first vertex whose id is not empty and equals vId; -1 when there is none.
  int IndexOfV(const std::string& vId) const;
  Int2 EdgeIntData(const XFlowEdge& edge) const;
  // The middle of the vertices' box. The box starts from 10000 below and 0 above, so it
  // always reaches 0 on its upper sides.
  Vec2 Center() const;
};

bool FromJson(const Json& j, XFlowEdge& edge);
bool FromJson(const Json& j, XFlowVertex& vertex);
bool FromJson(const Json& j, XFlowColor& color);
bool FromJson(const Json& j, XFlowGraph& graph);
bool FromJson(const Json& j, XFlowData& data);

struct ConvertXFlowData {
  std::string asset;  // one source file's text
  XFlowData xflowData;  // the source read last
  int32_t packId = 0;
  std::string packName;
  std::string edgeColor = "9F66B9";
  std::string verticeColor = "9275DE";
  std::string drawColor = "9F66B9";
  std::vector<std::string> listAsset;  // source texts in shape order
  PackData packData;                   // the pack built last

  // Converts `asset`; only xflowData keeps a result. False when it is not the format.
  bool ConvertAsset();
  // Builds packData from listAsset and logs it as JSON (the level tool prints it instead).
  // Sources that are not the format are logged as errors and left out; they still take
  // their place in the numbering.
  const PackData& ConvertListAssetToPack(bool logPack = true);
  // One source text as a shape: the tool's pack id, dots centred and turned half round,
  // edges sorted by kind (a locked edge is an arrow whatever its repeat count).
  std::optional<ShapeData> DoConvertAsset(const std::string& pAsset);
};

}  // namespace ub
