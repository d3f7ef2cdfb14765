// The converter of the outside graph format: reading, the centre, the half turn, the
// edge kinds and the shape ids of a converted pack.
#include <gtest/gtest.h>

#include "tools/xflow_data.h"

namespace ub {
namespace {

XFlowData WithVertices(std::vector<XFlowVertex> vertices) {
  XFlowData d;
  d.vertices = std::move(vertices);
  return d;
}

// A source file: vertices as (id, x, y), edges as (start, end, lock, repeat).
std::string Source(const std::vector<std::tuple<std::string, int, int>>& vertices,
                   const std::vector<std::tuple<std::string, std::string, bool, int>>& edges) {
  // Edge ids are numbered from 0 in the order given. Vertex ids are not checked, so a test can
  // name an edge end that does not exist.
  Json v = Json::array(), e = Json::array();
  for (auto& [id, x, y] : vertices) v.push_back({{"id", id}, {"x", x}, {"y", y}});
  int n = 0;
  for (auto& [start, end, lock, repeat] : edges)
    e.push_back({{"start", start}, {"end", end}, {"lock", lock}, {"repeat", repeat}, {"id", n++}});
  return Json{{"vertices", v}, {"edges", e}, {"graph", {{"width", 400}, {"height", 400}}},
              {"color", {{"line_def", "#888888"}, {"back", "#000000"}}}}
      .dump();
}

TEST(XFlowData, CenterStartsItsBoxFromZeroAbove) {
  // Vertices are listed as x, id, y. The lower bounds start at 10000 and the upper ones at 0, so
  // no vertices give (10000 + 0) / 2 = 5000, and a single point at -50 gives (-50 + 0) / 2 = -25.
  // In the last case x has its lower bound still at 10000.
  struct Case {
    std::vector<XFlowVertex> vertices;
    Vec2 centre;
  } cases[] = {
      {{{100, "a", 40}, {300, "b", 240}}, {200, 140}},
      {{{-50, "a", -50}}, {-25, -25}},  // the upper bounds start at 0
      {{}, {5000, 5000}},
      // Coordinates whose sum overflows an int32 still give the middle.
      {{{2147483647, "a", -2147483647}}, {float((10000.0 + 2147483647.0) / 2), float(-2147483647.0 / 2)}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithVertices(c.vertices).Center(), c.centre);
}

TEST(XFlowData, AnEmptyVertexIdIsNeverMatched) {
  XFlowData d = WithVertices({{0, "", 0}, {10, "b", 0}, {20, "b", 0}});
  EXPECT_EQ(d.IndexOfV(""), -1);
  // With two vertices of the same id the first one wins.
  EXPECT_EQ(d.IndexOfV("b"), 1);
  EXPECT_EQ(d.IndexOfV("c"), -1);
  // The edge's first field is its end and the fourth its start. The empty start gives -1 and the
  // end "b" gives index 1.
  EXPECT_EQ(d.EdgeIntData({"b", false, 0, "", 0}), (Int2{-1, 1}));
}

TEST(ConvertXFlowData, TurnsTheShapeHalfRoundAboutItsCentreAndSortsEdgeKinds) {
  ConvertXFlowData tool;
  tool.packId = 3;
  std::optional<ShapeData> shape = tool.DoConvertAsset(
      Source({{"a", 100, 40}, {"b", 300, 40}, {"c", 300, 240}, {"d", 100, 240}},
             {{"a", "b", false, 1}, {"b", "c", true, 2}, {"c", "d", false, 2}, {"d", "a", false, 0}, {"a", "x", false, 1}}));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->packId, 3);
  // The centre is (200, 140). Vertex a at (100, 40) lies at (-100, -100) from it, and the half
  // turn negates both, giving (100, 100).
  EXPECT_EQ(shape->vertices, (std::vector<Vec2>{{100, 100}, {-100, 100}, {-100, -100}, {100, -100}}));
  // Unlocked edges with repeat 0 or 1 are plain ones, in source order. The edge to the unknown "x"
  // is kept with -1 as its end.
  EXPECT_EQ(shape->edges, (std::vector<Int2>{{0, 1}, {3, 0}, {0, -1}}));
  EXPECT_EQ(shape->arrowEdges, (std::vector<Int2>{{1, 2}})) << "locked with repeat 2 is still an arrow";
  EXPECT_EQ(shape->repeatEdges, (std::vector<Int2>{{2, 3}}));
  EXPECT_EQ(tool.xflowData.graph.width, 400);
  EXPECT_EQ(tool.xflowData.color.line_def, "#888888");
  // Input of the wrong shape gives an empty result: here a root that is an array, then a
  // coordinate that is text.
  EXPECT_FALSE(tool.DoConvertAsset("[1, 2]"));
  EXPECT_FALSE(tool.DoConvertAsset(R"({"vertices": [{"x": "left"}]})"));
}

TEST(ConvertXFlowData, NumbersShapesByPackAndPlace) {
  ConvertXFlowData tool;
  tool.packId = 7;
  tool.packName = "Seven";
  const std::string one = Source({{"a", 0, 0}, {"b", 200, 0}}, {{"a", "b", false, 1}});
  tool.listAsset.assign(100, one);
  const PackData& pack = tool.ConvertListAssetToPack(/*logPack=*/false);
  ASSERT_EQ(pack.nShape(), 100);
  EXPECT_EQ(pack.name, "Seven");
  EXPECT_EQ(pack.packId, 7);
  // An id is the pack id followed by the place counted from 1, written with at least two digits.
  // Index 0 gives 7 and 01, so 701; index 99 gives 7 and 100, so 7100, not 7 * 100 + 100.
  for (auto [index, id] : {std::pair{0, 701}, {1, 702}, {2, 703}, {9, 710}, {99, 7100}})
    EXPECT_EQ(pack.shapeDatas[size_t(index)].shapeId, id);
  const ShapeData& first = pack.shapeDatas.front();
  EXPECT_EQ(first.packId, 7);
  EXPECT_EQ(first.edgeColor, "9F66B9");
  EXPECT_EQ(first.verticeColor, "9275DE");
  EXPECT_EQ(first.drawColor, "9F66B9");
}

TEST(ConvertXFlowData, LogsThePackAsJson) {
  LogCapture log;
  ConvertXFlowData tool;
  tool.packId = 12;
  tool.packName = "Twelve";
  tool.listAsset.assign(10, Source({{"a", 0, 0}, {"b", 200, 0}}, {{"a", "b", false, 1}}));
  // Echo is a global setting, so it is turned back on afterwards. The capture still receives the
  // line while echo is off.
  Log::SetEcho(false);  // the pack is one long line
  tool.ConvertListAssetToPack();
  Log::SetEcho(true);
  EXPECT_TRUE(log.Contains("\"shapeId\":1210"));
  EXPECT_TRUE(log.Contains("\"name\":\"Twelve\""));
}

}  // namespace
}  // namespace ub
