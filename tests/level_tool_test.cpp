/*
 * Drives the level command-line tool in-process through RunLevelTool and checks the exit status,
 * the output text and the error text of its commands. Each test writes its input files into a
 * temporary folder, calls Run with the arguments as they would follow the program name, and then
 * looks into the two captured streams. Across these tests 0 means the command did its work, 1 that
 * the input data failed, and 2 that the command line was wrong. Run empties both streams first, so
 * their text must be checked before the next call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/level_tool.h"

namespace ub {
namespace {

class LevelToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so tests that run at the same time in separate
    // processes do not overwrite each other's pack.json.
    dir_ = std::filesystem::temp_directory_path() /
           ("unbroken_level_tool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the tool opens the path.
    std::ofstream(path) << text;
    return path.string();
  }
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return RunLevelTool(args, out_, err_);
  }

  std::filesystem::path dir_;
  std::ostringstream out_, err_;
};

// 301: a triangle. 302: the path 0-1-2. 303: two separate edges, which no stroke draws.
// 304: an edge to a dot that does not exist. Dots sit far enough apart for the level rules.
constexpr const char* kPack = R"({"name":"Basics","packId":3,"shapeDatas":[
  {"shapeId":301,"vertices":[{},{"x":200},{"y":200}],"edges":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":0}]},
  {"shapeId":302,"vertices":[{},{"x":200},{"y":200}],"edges":[{"x":0,"y":1},{"x":1,"y":2}]},
  {"shapeId":303,"vertices":[{},{"x":200},{"y":200},{"x":200,"y":200}],"edges":[{"x":0,"y":1},{"x":2,"y":3}]},
  {"shapeId":304,"vertices":[{},{"x":200}],"edges":[{"x":0,"y":7}]}]})";

// A shape without a solution is still an answered question: it prints none and exits with 0. Shape
// 302 shows how the given stroke limits the answer: its path has the ends 0 and 2, so a start at 2
// gives 2 1 0, while a start at 1 draws one edge and is then stuck.
TEST_F(LevelToolTest, SolvePrintsTheSolutionOrNone) {
  std::string pack = Write("pack.json", kPack);
  // A lone shape file needs no --shape, as there is nothing to choose from. Its repeat edge has to
  // be drawn twice, so the solution goes there and back: 0 1 0.
  std::string shape = Write("shape.json", R"({"shapeId":9,"vertices":[{},{"x":200}],"repeatEdges":[{"x":0,"y":1}]})");
  struct Case {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"solve", pack, "--shape", "301"}, "0 1 2 0\n"},
      {{"solve", pack, "--shape", "301", "--stroke", "0,1"}, "0 1 2 0\n"},
      {{"solve", pack, "--shape", "302", "--stroke", "2"}, "2 1 0\n"},
      {{"solve", pack, "--shape", "302", "--stroke", "1"}, "none\n"},
      {{"solve", pack, "--shape", "303"}, "none\n"},
      {{"solve", shape}, "0 1 0\n"},
      {{"solve", shape, "--shape", "9", "--stroke", "1,0"}, "1 0 1\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 0) << err_.str();
    EXPECT_EQ(out_.str(), c.out) << c.args.back();
  }
}

// A bad stroke is a command-line error (2), while a broken or absent shape is a data error (1). On
// shape 302 the stroke 0,2 fails because no edge joins those dots, and 0,1,0 because it draws edge
// 0-1 a second time.
TEST_F(LevelToolTest, SolveRefusesWhatItCannotAnswer) {
  std::string pack = Write("pack.json", kPack);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"solve"}, 2, "usage"},
      {{"solve", pack}, 2, "--shape ID"},
      {{"solve", pack, "--shape", "x"}, 2, "--shape needs a shape id"},
      {{"solve", pack, "--shape", "301", "--stroke", "1,,2"}, 2, "--stroke needs dot ids"},
      {{"solve", pack, "--shape", "301", "--stroke", "0,5"}, 2, "dot 5 does not exist"},
      {{"solve", pack, "--shape", "302", "--stroke", "0,2"}, 2, "not a stroke of this shape"},
      {{"solve", pack, "--shape", "302", "--stroke", "0,1,0"}, 2, "not a stroke of this shape"},
      {{"solve", pack, "--shape", "304"}, 1, "shape 304: edges[0] (0-7): dot 7 does not exist"},
      {{"solve", pack, "--shape", "999"}, 1, "no playable shape 999"},
      {{"solve", (dir_ / "missing.json").string(), "--shape", "1"}, 1, "cannot be read"},
      {{"frobnicate"}, 2, "unknown command frobnicate"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.message;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

TEST_F(LevelToolTest, ValidateNamesEveryProblem) {
  std::string good = Write("good.json", R"({"name":"Good","packId":1,"shapeDatas":[
    {"shapeId":101,"vertices":[{},{"x":200}],"arrowEdges":[{"x":0,"y":1}]}]})");
  EXPECT_EQ(Run({"validate", good}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "1 well-formed shapes in 1 files, 0 problems\n");

  std::string bad = Write("bad.json", kPack);
  std::string broken = Write("broken.json", "{");
  // A failing file does not end the run: broken.json comes after bad.json and its problem is still
  // reported.
  EXPECT_EQ(Run({"validate", good, bad, broken}), 1);
  EXPECT_NE(err_.str().find(bad + ", pack \"Basics\" (id 3), shape 303: cannot be drawn in one stroke"),
            std::string::npos)
      << err_.str();
  EXPECT_NE(err_.str().find("shape 304: edges[0] (0-7)"), std::string::npos);
  EXPECT_NE(err_.str().find(broken + ": it ends before its JSON is complete"), std::string::npos);
  // Shape 303 is counted on both sides. It is well-formed, like 301, 302 and the shape in
  // good.json, which makes 4, and it is a problem because no stroke draws it. The other two
  // problems are shape 304 and the broken file.
  EXPECT_EQ(out_.str(), "4 well-formed shapes in 3 files, 3 problems\n");

  // The fairness rules name the dots and edges at fault.
  std::string unfair = Write("unfair.json", R"({"name":"Unfair","packId":5,"shapeDatas":[
    {"shapeId":501,"vertices":[{"x":-200},{"x":200},{"y":30},{"y":250}],
     "edges":[{"x":0,"y":1},{"x":0,"y":3},{"x":1,"y":3},{"x":2,"y":3}]}]})");
  // One stroke can draw this shape, since only dots 2 and 3 have an odd number of edges (1 and 3),
  // so it fails on spacing. Edge 0-1 runs along y = 0 from x = -200 to 200 and dot 2 sits at (0,
  // 30), hence the distance 30.
  EXPECT_EQ(Run({"validate", unfair}), 1);
  EXPECT_NE(err_.str().find(unfair + ", pack \"Unfair\" (id 5), shape 501: dot 2 lies 30 from edge 0-1"),
            std::string::npos)
      << err_.str();
}

// The generator must be deterministic for this to hold. A change to it that alters pack 8 also
// needs the shipped pack_8.json to be made again.
TEST_F(LevelToolTest, GenerateMakesTheShippedPackFromTheShippedSeed) {
  EXPECT_EQ(Run({"generate", "--pack", "8", "--out", dir_.string()}), 0) << err_.str();
  // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
  // the line is free to vary.
  EXPECT_EQ(out_.str().rfind("pack 8 \"Lattices\": 32 shapes, 40 to 57 passes", 0), 0u) << out_.str();
  std::ifstream made(dir_ / "pack_8.json"), shipped(std::filesystem::path(UB_ASSET_DIR) / "levels" / "pack_8.json");
  std::stringstream a, b;
  a << made.rdbuf();
  b << shipped.rdbuf();
  // Without this check two files that both failed to open would read as empty and compare equal.
  EXPECT_FALSE(a.str().empty());
  EXPECT_TRUE(a.str() == b.str()) << "assets/levels/pack_8.json is not what the generator makes";
}

TEST_F(LevelToolTest, ConvertXFlowWritesAPackAndFlagsUnknownVertices) {
  // `end` is the vertex where the third edge ends: "a" closes the triangle, while "z" is not among
  // the vertices and makes the file faulty.
  auto source = [](const char* end) {
    return std::string(R"({"vertices":[{"id":"a","x":100,"y":100},{"id":"b","x":400,"y":100},{"id":"c","x":250,"y":350}],
      "edges":[{"start":"a","end":"b"},{"start":"b","end":"c","lock":true},{"start":"c","end":")") +
           end + R"(","repeat":2}]})";
  };
  std::string one = Write("one.json", source("a")), two = Write("two.json", source("a"));
  std::string bad = Write("bad.json", source("z"));
  std::string pack = (dir_ / "pack_7.json").string();
  EXPECT_EQ(Run({"convert-xflow", one, two, "--pack-id", "7", "--pack-name", "Seven", "--out", pack}), 0) << err_.str();
  EXPECT_EQ(Run({"solve", pack, "--shape", "702"}), 0) << err_.str();
  // Vertices a, b and c become dots 0, 1 and 2. The stroke draws 0-1, follows the locked edge from
  // 1 to 2, then covers the repeat edge twice, as 2-0 and 0-2. The id 702 is pack 7, second input
  // file.
  EXPECT_EQ(out_.str(), "0 1 2 0 2\n") << "a normal edge, an arrow and a repeat edge";
  // The faulty second file makes the status 1, yet the pack with the converted shape 701 is still
  // printed.
  EXPECT_EQ(Run({"convert-xflow", one, bad, "--pack-id", "7", "--pack-name", "Seven"}), 1);
  EXPECT_NE(err_.str().find("shape 702: an edge names a vertex the file does not have"), std::string::npos);
  EXPECT_NE(out_.str().find("\"shapeId\": 701"), std::string::npos) << "printed without --out";
  EXPECT_EQ(Run({"convert-xflow", one, "--pack-name", "Seven"}), 2);
}

TEST_F(LevelToolTest, RenderDrawsTheShapeOnTheBoard) {
  std::string pack = Write("pack.json", kPack);
  std::string png = (dir_ / "301.png").string();
  EXPECT_EQ(Run({"render", pack, "--shape", "301", "--out", png, "--size", "200"}), 0) << err_.str();
  // file_size throws if the image was not written. The size is only a rough sign that something
  // was drawn; no pixel is compared.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"render", pack, "--shape", "301"}, 2, "usage"},
      {{"render", pack, "--shape", "301", "--out", png, "--size", "9"}, 2, "--size needs"},
      {{"render", pack, "--shape", "304", "--out", png}, 1, "no playable shape 304"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.message;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

}  // namespace
}  // namespace ub

namespace ub {
namespace {

// Files that are no sound pack are errors, each told apart; the master data is checked too.
TEST_F(LevelToolTest, ValidateRefusesWhatIsNoPackAndChecksTheMasterData) {
  // One dot more than the limit of 1000. The x values repeat after 100 dots, so many dots
  // coincide, but the message expected is the one about the count.
  std::string dots;
  for (int i = 0; i < 1001; ++i) dots += std::string(i ? "," : "") + R"({"x":)" + std::to_string(i % 100) + "}";
  struct Case {
    const char* name;
    std::string text;  // written to the file; "folder" makes a folder instead
    const char* message;
  };
  // Lines and columns count from 1. In cut.json the second line holds four characters, so the text
  // ends at column 5; in bad.json the x follows two spaces, at column 3.
  const Case cases[] = {
      {"foo.json", R"({"foo":1})", "it is not a pack asset, a shape or master data"},
      {"list.json", "[1]", "its JSON is array, not an object"},
      {"empty_pack.json", R"({"name":"E","packId":3,"shapeDatas":[]})", "pack \"E\" (id 3): it holds no shapes"},
      {"empty.json", "", "empty.json: it is empty"},
      {"cut.json", "{\"name\":\n\"E\",", "cut.json: it ends before its JSON is complete (cut short at line 2, column 5)"},
      {"bad.json", "{\"name\":\n  x}", "bad.json: it is not valid JSON at line 2, column 3"},
      {"folder", "folder", "folder: cannot be read: it is a folder"},
      {"huge_shape.json", R"({"shapeId":9,"vertices":[)" + dots + "]}", "it has 1001 dots; a shape may have at most 1000"},
      {"master_data.json", R"({"packDatas":[{"name":"A","packId":1}],"hintCost":-50,"bonusLevelExps":[0]})",
       "\"hintCost\" is -50, outside 1..100000; the default 50 is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path;
    if (c.text == "folder") {
      path = (dir_ / c.name).string();
      std::filesystem::create_directories(path);
    } else {
      path = Write(c.name, c.text);
    }
    EXPECT_EQ(Run({"validate", path}), 1);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
  // The error stream still holds the text of the last case, so master_data.json must stay at the
  // end of the table.
  EXPECT_NE(err_.str().find("\"bonusLevelExps\" level 0 is 0"), std::string::npos) << "every fault, one line each";
  EXPECT_EQ(Run({"validate", std::string(UB_ASSET_DIR) + "/master_data.json"}), 0) << err_.str();
}

}  // namespace
}  // namespace ub
