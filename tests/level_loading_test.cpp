/*
 * Follows level data from JSON text to the components that serve it. Records are written and read
 * back first, then whole pack assets are read with their faults reported, and last the two loaders
 * answer lookups inside a test world. A fault is contained as narrowly as possible: a bad shape
 * costs that shape, while unreadable text costs the pack. The loaders do not fail on an unknown id
 * but fall back to their first entry. They are components, so those tests create a world before
 * the loader.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/level_json.h"
#include "core/pack_asset_reader.h"
#include "core/pack_data_loader.h"
#include "core/pack_resource_loader.h"
#include "tests/world.h"

namespace ub {
namespace {

// Uses each of the three edge lists once and sets non-default values, so that a member lost on the
// way shows up in a comparison. packId is 3 whichever pack a test puts the shape in.
ShapeData Triangle(int shapeId) {
  ShapeData s;
  s.packId = 3;
  s.shapeId = shapeId;
  s.vertices = {{0.1f, -2.5f}, {100, 0}, {0, 100}};
  s.edges = {{0, 1}};
  s.arrowEdges = {{1, 2}};
  s.repeatEdges = {{2, 0}};
  s.rotateZ = 45;
  s.verticeColor = "#9275DE";
  s.edgeColor = "9F66B9";
  s.drawColor = "9F66B9";
  return s;
}

// The record goes through text and not just through a Json value, so number formatting and parsing
// are covered as well. The data includes a pack without shapes.
TEST(LevelJsonTest, RecordsReadBackFieldForField) {
  MasterData m;
  m.packDatas = {{"Stars", 3, {Triangle(301), Triangle(302)}}, {"Empty", 4, {}}};
  m.bonusLevelCoins = {20, 30};
  m.bonusLevelExps = {15, 20};
  m.hintCost = 40;
  std::optional<Json> j = ParseJson(DumpJson(ToJson(m)));
  ASSERT_TRUE(j);
  MasterData back;
  ASSERT_TRUE(FromJson(*j, back));
  EXPECT_EQ(back, m);
  // The float 0.1f must be written as 0.1, not with the extra digits it has once widened to
  // double. The exact text also pins the order of the members.
  EXPECT_EQ(DumpJson((*j)["packDatas"][0]["shapeDatas"][0]["vertices"][0]), R"({"x":0.1,"y":-2.5})");
  EXPECT_TRUE((*j)["packDatas"][0]["shapeDatas"][0].contains("verticeColor"));

  ShapeColorGroup g{"C6_Red", ColorType::C6_Red, {1, 0, 0, 1}, {0.5f, 0.25f, 0, 1}, {0, 0, 1, 0.5f}};
  ShapeColorGroup gBack;
  ASSERT_TRUE(FromJson(ToJson(g), gBack));
  EXPECT_EQ(gBack, g);
}

// A missing member and a wrong one are treated differently: the first leaves the default in place,
// the second fails the read.
TEST(LevelJsonTest, MissingMembersKeepDefaultsAndWrongTypesFail) {
  MasterData m;
  ASSERT_TRUE(FromJson(*ParseJson(R"({"bonusLevelExps":[5]})"), m));
  EXPECT_EQ(m.hintCost, 50);
  EXPECT_EQ(m.randomBonusCoin, 60);
  EXPECT_EQ(m.bonusLevelExps, std::vector<int32_t>{5});

  ShapeData s;
  // A vertex may lack either coordinate, which then reads as 0. An empty string is the reader's
  // sign of success.
  EXPECT_EQ(ReadShapeData(*ParseJson(R"({"shapeId":7,"vertices":[{"x":1},{}]})"), s), "");
  EXPECT_EQ(s.shapeId, 7);
  EXPECT_EQ(s.vertices, (std::vector<Vec2>{{1, 0}, {0, 0}}));
  EXPECT_EQ(s.verticeColor, "");

  // Nothing is converted silently: 1.5 is no dot index, "12" is no number, true is no angle, and
  // 99999999999 does not fit into 32 bits. Just the member name is looked for, so the rest of the
  // message may be reworded.
  struct Case {
    const char* text;
    const char* member;
  } wrong[] = {
      {R"({"edges":[{"x":0,"y":1.5}]})", "edges"},
      {R"({"vertices":{"x":0}})", "vertices"},
      {R"({"shapeId":"12"})", "shapeId"},
      {R"({"rotateZ":true})", "rotateZ"},
      {R"({"edgeColor":7})", "edgeColor"},
      {R"({"arrowEdges":[{"x":0,"y":99999999999}]})", "arrowEdges"},
  };
  for (const Case& c : wrong) {
    ShapeData shape;
    EXPECT_NE(ReadShapeData(*ParseJson(c.text), shape).find(c.member), std::string::npos) << c.text;
  }
}

// Two edges on the same two dots are a fault whatever their direction and whichever lists they
// stand in. The message names the later edge first and then the one it repeats.
TEST(PackAssetReaderTest, UnplayableShapesAreLeftOutWithANamedFault) {
  struct Case {
    const char* edges;
    const char* fault;
  } cases[] = {
      {R"("edges":[{"x":0,"y":3}])", "edges[0] (0-3): dot 3 does not exist (the shape has 3 dots)"},
      {R"("edges":[{"x":-1,"y":2}])", "edges[0] (-1-2): dot -1 does not exist"},
      {R"("arrowEdges":[{"x":1,"y":1}])", "arrowEdges[0] (1-1): joins dot 1 to itself"},
      {R"("edges":[{"x":0,"y":1},{"x":1,"y":0}])", "edges[1] (1-0): joins the same two dots as edges[0] (0-1)"},
      {R"("edges":[{"x":0,"y":1}],"repeatEdges":[{"x":1,"y":0}])",
       "repeatEdges[0] (1-0): joins the same two dots as edges[0] (0-1)"},
      {R"("arrowEdges":[{"x":0,"y":2},{"x":2,"y":0}])",
       "arrowEdges[1] (2-0): joins the same two dots as arrowEdges[0] (0-2)"},
  };
  for (const Case& c : cases) {
    // Shape 301 is sound and must survive in each case, which shows that the fault of 302 does not
    // spread. The dots of 302 are fixed at three, so 3 is the first index that does not exist.
    std::string text = R"({"name":"Stars","packId":3,"shapeDatas":[)"
                       R"({"shapeId":301,"vertices":[{},{"x":1},{"y":1}],"edges":[{"x":0,"y":1}]},)"
                       R"({"shapeId":302,"vertices":[{},{"x":1},{"y":1}],)" +
                       std::string(c.edges) + "}]}";
    PackAssetReading r = ReadPackAsset(text, "pack_3.json");
    EXPECT_TRUE(r.readable);
    ASSERT_EQ(r.pack.nShape(), 1) << c.edges;
    EXPECT_EQ(r.pack.shapeDatas[0].shapeId, 301);
    ASSERT_FALSE(r.errors.empty());
    // rfind with position 0 can match at the very start and nowhere else, so this is a starts-with
    // check.
    EXPECT_EQ(r.errors[0].rfind("pack_3.json, pack \"Stars\" (id 3), shape 302: ", 0), 0u) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.fault), std::string::npos) << r.errors[0];
  }
}

// A wrong type in the pack's own members makes the whole asset unreadable, and the pack comes back
// empty rather than half filled.
TEST(PackAssetReaderTest, UnreadableTextGivesAnEmptyPack) {
  for (const char* text : {"", "[1,2]", "{\"name\":", R"({"name":5,"packId":3})", R"({"packId":"3"})"}) {
    PackAssetReading r = ReadPackAsset(text, "bad.json");
    EXPECT_FALSE(r.readable) << text;
    EXPECT_EQ(r.pack, PackData{}) << text;
    EXPECT_FALSE(r.errors.empty()) << text;
  }
  // With a sound header the pack stays readable even though both shapes are dropped. The faults
  // name the shapes by position, counted from 1, since neither has a usable id.
  PackAssetReading r = ReadPackAsset(R"({"name":"N","packId":1,"shapeDatas":[5,{"shapeId":"x"}]})", "p.json");
  EXPECT_TRUE(r.readable);
  EXPECT_EQ(r.pack.nShape(), 0);
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_NE(r.errors[0].find("shape #1: a shape must be a JSON object"), std::string::npos);
  EXPECT_NE(r.errors[1].find("shape #2: member \"shapeId\" has the wrong type"), std::string::npos);
}

// The steps build on one loader, so their order matters. Without assets a load gives an empty pack
// and logs an error. With assets it returns the pack and also keeps it in curPackData.
TEST(PackDataLoaderTest, LoadsThePairOfThePackElseTheFirst) {
  test::World world;
  auto& loader = world.Object().AddComponent<PackDataLoader>();
  EXPECT_EQ(loader.LoadData(1).nShape(), 0);
  EXPECT_TRUE(world.log.ContainsError("PackDataLoader: no level asset is configured"));

  PackData three{"Stars", 3, {Triangle(301)}};
  PackData four{"Arrows", 4, {Triangle(401), Triangle(402)}};
  loader.packAssets = {{3, MakeTextAsset("p3", DumpJson(ToJson(three)))},
                       {4, MakeTextAsset("p4", DumpJson(ToJson(four)))}};
  EXPECT_EQ(loader.LoadData(4), four);
  EXPECT_EQ(loader.curPackData, four);
  // No pair has id 99, so the first pair is used, and that is pack 3.
  EXPECT_EQ(loader.LoadData(99), three);

  loader.debugAsset = MakeTextAsset("broken", "{not json");
  loader.LoadDebugAsset();
  // curPackData held pack 3 before this. A broken asset empties it, so no earlier pack is left
  // behind.
  EXPECT_EQ(loader.curPackData, PackData{});
  EXPECT_TRUE(world.log.ContainsError("PackDataLoader: broken: it is not valid JSON at line 1, column 3"));

  loader.debugPackId = 4;
  loader.LoadDebugPackId();
  // Clearing the log here ensures that the match below comes from LogCurPackData and not from an
  // earlier step.
  world.log.Clear();
  loader.LogCurPackData();
  EXPECT_TRUE(world.log.Contains("Cur PackData: {\"name\":\"Arrows\""));
}

// The static getters must answer before a loader exists and before it is configured, with plain
// blue or null. Those checks therefore come before the component is added and the list is filled.
TEST(PackResourceLoaderTest, PackLooksFallBackToTheFirstConfig) {
  test::World world;
  EXPECT_EQ(PackResourceLoader::GetPackColor(1), Color(0, 0, 1, 1));  // no instance
  auto& loader = world.Object("resources").AddComponent<PackResourceLoader>();
  ASSERT_EQ(PackResourceLoader::Instance(), &loader);
  EXPECT_EQ(PackResourceLoader::GetPackColor(1), Color(0, 0, 1, 1));  // no configs
  EXPECT_EQ(PackResourceLoader::GetPackIconSprite(1), nullptr);
  EXPECT_EQ(PackResourceLoader::GetRandomPackBg(), nullptr);

  SpriteRef icon = world.engine.sprites().Get(SpriteId::Star);
  // The second config has no sprite, and the names are empty until SetupNameOfPackConfig copies
  // them from the master data by pack id.
  loader.listPackConfig = {{"", 1, {1, 0, 0, 1}, icon}, {"", 2, {0, 1, 0, 1}, nullptr}};
  EXPECT_EQ(PackResourceLoader::GetPackColor(2), Color(0, 1, 0, 1));
  EXPECT_EQ(PackResourceLoader::GetPackColor(9), Color(1, 0, 0, 1));
  EXPECT_EQ(PackResourceLoader::GetPackIconSprite(9), icon);

  MasterData m;
  m.packDatas = {{"First", 1, {}}, {"Second", 2, {}}};
  loader.SetupNameOfPackConfig(m);
  EXPECT_EQ(loader.listPackConfig[1].name, "Second");

  loader.listShapeLockSprite = {icon};
  // With a single sprite in the list the random pick has one possible result, so it can be
  // compared exactly.
  EXPECT_EQ(PackResourceLoader::GetRandomShapeLockBg(), icon);

  // A second loader removes itself.
  world.Object("copy").AddComponent<PackResourceLoader>();
  // The copy is looked for after a frame has run, by which time it must be gone. The first loader
  // has to remain the instance.
  world.Frames(1);
  EXPECT_EQ(PackResourceLoader::Instance(), &loader);
  EXPECT_EQ(world.engine.FindRoot("copy"), nullptr);
}

// With one group in the list, the random type can return nothing else, which makes that check
// exact.
TEST(PackResourceLoaderTest, ShapeColorByTypeOrAtRandom) {
  test::World world;
  auto& loader = world.Object().AddComponent<PackResourceLoader>();
  EXPECT_EQ(PackResourceLoader::GetShapeColor(ColorType::C0_Blue), ShapeColorGroup{});  // no groups
  loader.listColor = {{"", ColorType::C2_Green, {}, {}, {}}};
  EXPECT_EQ(PackResourceLoader::GetShapeColor(ColorType::C10_Random).type, ColorType::C2_Green);

  // C5_Orange stands at index 4 and C4_Navi at index 5, so the list order differs from the type
  // numbers. A lookup that used the number 5 as a position would return C4_Navi.
  for (ColorType t : {ColorType::C0_Blue, ColorType::C1_BlueStrong, ColorType::C3_Green_Blue, ColorType::C5_Orange,
                      ColorType::C4_Navi})
    loader.listColor.push_back({"", t, {}, {}, {}});  // C5_Orange at index 4
  loader.SetupNameOfColorGroup();
  // One lookup could hit the right group by chance among six. Twenty in a row show that a type
  // with a group is found and not drawn.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PackResourceLoader::GetShapeColor(ColorType::C5_Orange).name, "C5_Orange");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(PackResourceLoader::GetShapeColor(ColorType::C9_Violet_Strong).name);
  // No group has this type, so the pick is random. With 200 draws from six groups, seeing more
  // than three names is practically certain without fixing a seed.
  EXPECT_GT(seen.size(), 3u);  // a type no group has gives any group
}

}  // namespace
}  // namespace ub
