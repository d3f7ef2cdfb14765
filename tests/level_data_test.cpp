/*
 * Checks the lookups of the level records on small hand-built data, without assets or an engine
 * world. The lookups nest: master data finds a pack, the pack finds a shape, and the shape finds a
 * dot or an edge. Much of what is checked is the fallback at each level, where an unknown id gives
 * the first entry and an empty list gives null or a default value. Searches that answer with a
 * position give -1 instead.
 */
#include <gtest/gtest.h>

#include "core/master_data.h"
#include "core/shape_color_group.h"
#include "platform/engine.h"

namespace ub {
namespace {

// The three dots have different coordinates, so a test can tell which one a lookup returned. There
// are no edges.
ShapeData Shape(int id) {
  ShapeData s;
  s.shapeId = id;
  s.vertices = {{1, 2}, {3, 4}, {5, 6}};
  return s;
}

// Takes the id first, whereas PackData itself is initialised with the name first.
PackData Pack(int id, std::string name, std::vector<int> shapeIds) {
  PackData p{std::move(name), id, {}};
  for (int s : shapeIds) p.shapeDatas.push_back(Shape(s));
  return p;
}

TEST(ShapeDataTest, PointAtOutOfRangeReadsDotZero) {
  ShapeData s = Shape(1);
  EXPECT_EQ(s.PointAt(-1), Vec2(1, 2));
  EXPECT_EQ(s.PointAt(s.nPoint()), Vec2(1, 2));
  EXPECT_EQ(s.PointAt(2), Vec2(5, 6));
  EXPECT_EQ(ShapeData{}.PointAt(0), Vec2());  // no dots: no crash
}

// The edges hold the same pair in both directions on purpose, to show that the first match wins.
// Plain and repeat edges match either way round, arrows just from tail to head.
TEST(ShapeDataTest, EdgeLookups) {
  ShapeData s;
  s.edges = {{2, 5}, {1, 2}, {2, 1}};
  s.arrowEdges = {{2, 5}};
  s.repeatEdges = {{0, 3}};
  struct Case {
    int (ShapeData::*lookup)(int, int) const;
    int a, b, expected;
  } cases[] = {
      {&ShapeData::IsNormalEdge, 5, 2, 0},  {&ShapeData::IsNormalEdge, 2, 5, 0},
      {&ShapeData::IsNormalEdge, 2, 1, 1},  // the first of two pairs wins
      {&ShapeData::IsNormalEdge, 0, 3, -1}, {&ShapeData::IsArrowEdge, 2, 5, 0},
      {&ShapeData::IsArrowEdge, 5, 2, -1},  {&ShapeData::IsRepeatEdge, 3, 0, 0},
      {&ShapeData::IsRepeatEdge, 2, 5, -1},
  };
  for (const Case& c : cases) EXPECT_EQ((s.*c.lookup)(c.a, c.b), c.expected) << c.a << "-" << c.b;
  // Three plain edges, one arrow and one repeat edge counted twice make 6. The doubled pair in
  // edges counts as two.
  EXPECT_EQ(s.PassCount(), 3 + 1 + 2);
}

// An unknown id gives the first shape from GetShapeData but -1 from GetShapeOrder, so the two
// answers may disagree about the same id. Orders count from 1.
TEST(PackDataTest, ShapeLookupFallsBackToTheFirstShape) {
  PackData p = Pack(3, "Three", {301, 302});
  EXPECT_EQ(p.GetShapeData(302)->shapeId, 302);
  EXPECT_EQ(p.GetShapeData(999)->shapeId, 301);
  EXPECT_EQ(p.GetShapeOrder(301), 1);
  EXPECT_EQ(p.GetShapeOrder(302), 2);
  EXPECT_EQ(p.GetShapeOrder(999), -1);
  EXPECT_EQ(PackData{}.GetShapeData(301), nullptr);
}

// A pack counts as loaded once it has shapes. SetupPackData replaces the entry with the same id or
// else appends, so earlier indexes stay valid.
TEST(MasterDataTest, PackLookupsAndSetup) {
  MasterData m;
  EXPECT_EQ(m.GetPackData(1), nullptr);
  EXPECT_EQ(m.GetDefaultShapeData(), nullptr);
  m.packDatas = {Pack(1, "One", {}), Pack(2, "Two", {})};
  EXPECT_EQ(m.GetPackData(2)->name, "Two");
  EXPECT_EQ(m.GetPackData(9)->name, "One");
  EXPECT_FALSE(m.IsLoadedPack(1));
  EXPECT_FALSE(m.IsLoadedPack(9));

  m.SetupPackData(1, Pack(1, "One", {101, 102}));
  EXPECT_EQ(m.packDatas.size(), 2u);
  EXPECT_EQ(m.packDatas[0].nShape(), 2);  // replaced in place, order kept
  EXPECT_TRUE(m.IsLoadedPack(1));
  EXPECT_TRUE(m.IsLoadedPack(9));  // falls back to the loaded first pack
  m.SetupPackData(7, Pack(7, "Seven", {701}));
  ASSERT_EQ(m.packDatas.size(), 3u);
  EXPECT_EQ(m.packDatas[2].packId, 7);

  EXPECT_EQ(m.GetDefaultShapeData()->shapeId, 101);
  EXPECT_EQ(m.GetShapeData(7, 701)->shapeId, 701);
  // Pack 9 does not exist, so the search falls back to pack 1 and still finds 102 there.
  EXPECT_EQ(m.GetShapeData(9, 102)->shapeId, 102);
}

// The capture has to exist before the lookups, because the message about the missing next shape is
// checked. An empty pack has no last shape, even for id 0.
TEST(MasterDataTest, NextShapeAndLastShape) {
  MasterData m;
  m.packDatas = {Pack(3, "Stars", {306, 307}), Pack(4, "Empty", {})};
  LogCapture log;
  EXPECT_EQ(m.GetNextShapeOfShape(3, 306)->shapeId, 307);
  EXPECT_EQ(m.GetNextShapeOfShape(3, 307), nullptr);
  EXPECT_TRUE(log.ContainsError("Not exist shape after shape 307of pack Stars"));
  EXPECT_EQ(m.GetNextShapeOfShape(3, 999), nullptr);
  EXPECT_TRUE(m.IsLastShapeOfPack(3, 307));
  EXPECT_FALSE(m.IsLastShapeOfPack(3, 306));
  EXPECT_FALSE(m.IsLastShapeOfPack(4, 0));
}

// A negative level reads the last entry too, not the first: -1 gives 30, just as 3 and 99 do. The
// one-entry coin table gives 5 for level 4.
TEST(MasterDataTest, ChestTablesReadTheLastEntryOutsideTheirRange) {
  MasterData m;
  m.bonusLevelExps = {10, 20, 30};
  m.bonusLevelCoins = {5};
  for (auto [level, exp] : {std::pair{0, 10}, {1, 20}, {-1, 30}, {3, 30}, {99, 30}})
    EXPECT_EQ(m.GetChestLevelExp(level), exp) << level;
  EXPECT_EQ(m.GetChestLevelCoin(4), 5);
  EXPECT_EQ(MasterData{}.GetChestLevelCoin(0), 0);  // an empty table does not crash
  EXPECT_EQ(m.hintCost, 50);
  EXPECT_EQ(m.rewardedVideoCoin, 50);
  EXPECT_EQ(m.randomBonusCoin, 60);
}

TEST(ShapeColorGroupTest, SetupNameIsTheTypeName) {
  ShapeColorGroup g;
  g.type = ColorType::C5_Orange;
  g.SetupName();
  EXPECT_EQ(g.name, "C5_Orange");
  g.type = ColorType::C10_Random;
  g.SetupName();
  EXPECT_EQ(g.name, "C10_Random");
}

}  // namespace
}  // namespace ub
