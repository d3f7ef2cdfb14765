// The shipped content: the master data, every pack asset against every level rule and the
// difficulty curve, and the pack resources with colours that stay apart for colour-blind
// players. (That the generator reproduces the packs is a level tool test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "core/level_json.h"
#include "core/pack_resources_json.h"
#include "engine/text_asset.h"
#include "tools/content_commands.h"
#include "tools/level_file.h"
#include "tools/level_rules.h"
#include "tools/shape_id.h"

namespace ub {
namespace {

// UB_ASSET_DIR is a compile-time definition, and the asset paths in these tests start from it.
const std::filesystem::path kAssets = UB_ASSET_DIR;

// A missing file, broken JSON and a member of the wrong type end in the same failed expectation.
// It does not stop the test: the caller still receives a MasterData, which may hold nothing but
// defaults. Callers therefore assert on sizes before they index into it.
MasterData ReadMasterData() {
  MasterData data;
  std::optional<std::string> text = ReadTextFile(kAssets / "master_data.json");
  std::optional<Json> j = text ? ParseJson(*text) : std::nullopt;
  EXPECT_TRUE(j && FromJson(*j, data)) << "assets/master_data.json reads";
  return data;
}

// Pack 3 gives levels/pack_3.json below kAssets. The name is built from the id alone, so a
// renumbered pack needs a renamed file.
std::filesystem::path PackFile(int packId) { return kAssets / "levels" / ("pack_" + std::to_string(packId) + ".json"); }

// The reading errors stay beside the pack instead of failing during the load, so that a test can
// report them for the pack they belong to.
struct ShippedPack {
  PackData pack;
  std::vector<std::string> errors;
};

// The packs are read on the first call and then shared by the tests through a function-local
// static, so no test may depend on the files being read again. They stand in master data order, so
// index i here and in packDatas means the same pack.
const std::vector<ShippedPack>& ShippedPacks() {
  static const std::vector<ShippedPack> packs = [] {
    std::vector<ShippedPack> all;
    // The range binds to a data member of the returned value, which keeps the whole temporary
    // alive until the loop ends.
    for (const PackData& entry : ReadMasterData().packDatas) {
      LevelFile file = ReadLevelFile(PackFile(entry.packId).string());
      all.push_back({std::move(file.pack), std::move(file.errors)});
    }
    return all;
  }();
  return packs;
}

// The size assertions come before the loops because both chest tables are indexed with one
// counter, which would run past the end of a shorter coin table.
TEST(MasterData, ListsThePacksInOrderWithGentleChestsAndThePrices) {
  const MasterData data = ReadMasterData();
  ASSERT_GE(data.packDatas.size(), 8u);
  for (size_t i = 0; i < data.packDatas.size(); ++i) {
    EXPECT_EQ(data.packDatas[i].packId, int(i) + 1);
    EXPECT_FALSE(data.packDatas[i].name.empty());
    EXPECT_TRUE(data.packDatas[i].shapeDatas.empty()) << "shapes come from the level assets";
  }
  ASSERT_FALSE(data.bonusLevelExps.empty());
  ASSERT_EQ(data.bonusLevelCoins.size(), data.bonusLevelExps.size());
  for (size_t i = 0; i < data.bonusLevelExps.size(); ++i) {
    // A chest of 15 is full after exactly three shapes. One of 17 would be passed rather than met,
    // at 20 after the fourth.
    EXPECT_EQ(data.bonusLevelExps[i] % 5, 0) << "a chest fills exactly at 5 experience a shape";
    EXPECT_GT(data.bonusLevelCoins[i], 0);
    if (i == 0) continue;
    EXPECT_GE(data.bonusLevelExps[i], data.bonusLevelExps[i - 1]);
    // Together with the multiple-of-5 check and the check against falling values, this leaves two
    // possible steps between neighbours: 0 or 5.
    EXPECT_LE(data.bonusLevelExps[i] - data.bonusLevelExps[i - 1], 5) << "rises gently";
    EXPECT_GE(data.bonusLevelCoins[i], data.bonusLevelCoins[i - 1]);
  }
  EXPECT_EQ(data.hintCost, 50);
  EXPECT_EQ(data.rewardedVideoCoin, 50);
  EXPECT_EQ(data.randomBonusCoin, 60);
}

// Pairs each asset file with its master data entry by index, which is why the equal sizes are
// asserted first. Comparing the error lists with an empty vector, rather than testing empty(),
// makes a failure print the messages.
TEST(ShippedPacks, EveryShapeIsWellFormedAndFair) {
  const MasterData data = ReadMasterData();
  ASSERT_EQ(ShippedPacks().size(), data.packDatas.size());
  for (size_t i = 0; i < ShippedPacks().size(); ++i) {
    const ShippedPack& p = ShippedPacks()[i];
    EXPECT_EQ(p.errors, std::vector<std::string>{});
    EXPECT_EQ(p.pack.packId, data.packDatas[i].packId);
    EXPECT_EQ(p.pack.name, data.packDatas[i].name);
    EXPECT_GE(p.pack.nShape(), 24);
    EXPECT_LE(p.pack.nShape(), 40);
    for (int k = 0; k < p.pack.nShape(); ++k) {
      const ShapeData& s = p.pack.shapeDatas[size_t(k)];
      EXPECT_EQ(s.packId, p.pack.packId);
      // k counts from 0 while the shape numbers in the ids count from 1, so the first shape is
      // composed with 1. Reordering shapes in an asset without renumbering them fails here.
      EXPECT_EQ(s.shapeId, ComposedShapeId(p.pack.packId, k + 1));
    }
    EXPECT_EQ(FindPackProblems(p.pack, PackFile(p.pack.packId).filename().string()), std::vector<std::string>{});
  }
}

// Difficulty is measured by PassCount, the number of passes a stroke needs: a repeat edge counts
// twice, the other kinds once. The loop carries the median from one pack to the next, so it relies
// on ShippedPacks being in pack order.
TEST(ShippedPacks, DifficultyClimbsAndEdgeKindsArriveInTurn) {
  int previousMedian = 0;
  for (const ShippedPack& p : ShippedPacks()) {
    const int id = p.pack.packId;
    std::vector<int> passes;
    int arrows = 0, repeats = 0, both = 0;
    for (const ShapeData& s : p.pack.shapeDatas) {
      passes.push_back(s.PassCount());
      // Adding the bool counts shapes that have at least one arrow, not the arrows themselves; the
      // next two counters work the same way.
      arrows += !s.arrowEdges.empty();
      repeats += !s.repeatEdges.empty();
      both += !s.arrowEdges.empty() && !s.repeatEdges.empty();
    }
    ASSERT_FALSE(passes.empty());
    EXPECT_TRUE(std::is_sorted(passes.begin(), passes.end())) << "pack " << id << " grows shape by shape";
    // This is the median only because passes is sorted, as just checked. With an even count it
    // takes the upper of the two middle values: for 24 shapes that is index 12, the 13th.
    const int median = passes[passes.size() / 2];
    EXPECT_GT(median, previousMedian) << "pack " << id << " is harder than the one before";
    previousMedian = median;
    if (id == 1) {
      EXPECT_LE(passes.back(), 12) << "the first pack teaches with small shapes";
    }
    if (id <= 3) {
      // The comparison works in both directions: packs 1 and 2 must have no arrows and pack 3 must
      // have some. Later packs are left free here. The repeat check below does the same with pack
      // 4 as the turning point.
      EXPECT_EQ(arrows > 0, id == 3) << "arrows arrive in pack 3, pack " << id;
    }
    if (id <= 4) {
      EXPECT_EQ(repeats > 0, id == 4) << "repeats arrive in pack 4, pack " << id;
    }
    if (id >= 5) {
      EXPECT_GT(both, 0) << "both kinds together from pack 5, pack " << id;
    }
    // Selects the last three packs however many ship: with 8 packs, ids 6, 7 and 8. Adding a pack
    // therefore moves an earlier one out of the 40 to 80 range check.
    if (id + 3 > int(ShippedPacks().size())) {
      EXPECT_GE(passes.front(), 40) << "late pack " << id;
      EXPECT_LE(passes.back(), 80) << "late pack " << id;
    }
  }
}

// Colour checks: the relative luminance contrast of WCAG, and CIE76 differences in CIELAB
// under the dichromat simulations of Machado, Oliveira and Fernandes (2009, severity 1).
using Rgb = std::array<double, 3>;

// Undoes the sRGB transfer curve for a channel from 0 to 1, since luminance and the vision
// matrices need linear light. A stored 0.5 becomes about 0.21.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
Rgb LinearOf(Color c) { return {Linear(c.r), Linear(c.g), Linear(c.b)}; }
// The weights add up to 1, so black gives 0 and white gives 1. Alpha is not read, so callers must
// pass the colour as it is finally seen.
double Luminance(Color c) {
  const Rgb l = LinearOf(c);
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
// The order of the arguments does not matter, because the lighter colour is always put on top.
// Equal colours give 1, black against white gives 1.05 / 0.05 = 21.
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Matrix = std::array<Rgb, 3>;
// Each matrix is stored by rows and applies to linear RGB. The rows sum to about 1, so greys stay
// grey under all four. The identity entry sends normal vision through the same code as the
// simulations.
const std::pair<const char*, Matrix> kVisions[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Takes the colour to linear light, applies the vision matrix there, converts to XYZ relative to
// the white point and then to Lab. Applying the matrix to the stored, gamma-encoded channels would
// give wrong colours.
Rgb Lab(Color c, const Matrix& vision) {
  const Rgb l = LinearOf(c);
  Rgb s;
  // The matrices can leave the displayable range: pure blue under protanopia gives a red of
  // -0.204868, which becomes 0, and pure green gives 1.052583, which becomes 1.
  for (int i = 0; i < 3; ++i) s[i] = std::clamp(vision[i][0] * l[0] + vision[i][1] * l[1] + vision[i][2] * l[2], 0.0, 1.0);
  const double x = (0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2]) / 0.95047;
  const double y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
  const double z = (0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2]) / 1.08883;
  // The cube root is replaced by a straight line near black, where its slope would grow without
  // limit. The two branches meet at the threshold.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const Rgb& a, const Rgb& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// The screen behind the board: the pack colour darkened to about a fifth of its brightness
// at the bottom, a little lighter at the top.
constexpr float kBackgroundBottom = 0.2f, kBackgroundTop = 0.32f;
// On a background of luminance 0.05 a colour needs at least 0.25, as (0.25 + 0.05) / (0.05 + 0.05)
// = 3. Nothing darker than that background could pass, since even black reaches just 2.
constexpr double kMinContrast = 3;
constexpr double kMinDifference = 12;  // clearly apart at a glance

// Reads the file with a real sprite lookup, so an unknown sprite name fails the test. The colour
// groups must stand in enum order: index i holds ColorType(i), and C10_Random has no group of its
// own.
TEST(PackResources, ConfigureEveryPackAndTenColourGroups) {
  SpriteLibrary sprites(32);
  PackResources resources;
  std::optional<std::string> text = ReadTextFile(kAssets / "pack_resources.json");
  ASSERT_TRUE(text);
  ASSERT_EQ(ReadPackResources(*text, SpriteLookupIn(sprites), resources), "");
  const MasterData data = ReadMasterData();
  ASSERT_EQ(resources.listPackConfig.size(), data.packDatas.size());
  for (size_t i = 0; i < data.packDatas.size(); ++i) {
    EXPECT_EQ(resources.listPackConfig[i].packId, data.packDatas[i].packId);
    EXPECT_EQ(resources.listPackConfig[i].name, data.packDatas[i].name);
    EXPECT_NE(resources.listPackConfig[i].sprite, nullptr);
  }
  ASSERT_EQ(resources.listColor.size(), 10u);
  for (size_t i = 0; i < resources.listColor.size(); ++i) {
    EXPECT_EQ(resources.listColor[i].type, ColorType(i));
    EXPECT_EQ(resources.listColor[i].name, ColorTypeName(ColorType(i)));
  }
  PackResources again;
  // The round trip uses no lookup, so it compares the sprite names and not the sprites.
  ASSERT_EQ(ReadPackResources(ToJson(resources).dump(), nullptr, again), "");
  EXPECT_EQ(again.spriteNames, resources.spriteNames);
  EXPECT_EQ(again.listColor, resources.listColor);
}

// Contrast is checked for three colours against both ends of the background of every pack. The
// three pairs of colours are then compared under four visions, which makes 12 differences per
// group. Sprites play no part, so the lookup is null.
TEST(PackResources, ColourGroupsReadApartForColourBlindPlayersAndAgainstEveryBackground) {
  PackResources resources;
  std::optional<std::string> text = ReadTextFile(kAssets / "pack_resources.json");
  ASSERT_TRUE(text);
  ASSERT_EQ(ReadPackResources(*text, nullptr, resources), "");
  for (const ShapeColorGroup& g : resources.listColor) {
    const std::pair<const char*, Color> colours[] = {
        {"dot", g.dotColor}, {"edge", g.edgeColor}, {"stroke", g.drawEdgeColor}};
    for (const PackConfig& pack : resources.listPackConfig) {
      for (float shade : {kBackgroundBottom, kBackgroundTop}) {
        Color background = pack.packColor * shade;
        background.a = 1;
        for (auto [what, colour] : colours)
          EXPECT_GE(Contrast(colour, background), kMinContrast) << g.name << " " << what << " on pack " << pack.packId;
      }
    }
    for (const auto& [vision, matrix] : kVisions)
      for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
          EXPECT_GE(Difference(Lab(colours[a].second, matrix), Lab(colours[b].second, matrix)), kMinDifference)
              << g.name << ": " << colours[a].first << " and " << colours[b].first << " under " << vision;
  }
}

// Two kinds of lookup are told apart here: one that finds nothing makes a named sprite an error,
// while a null one skips the search and keeps the name. Messages count entries from 1, so "pack
// config 1" is index 0.
TEST(PackResources, ReaderNamesWhatIsWrong) {
  PackResources out;
  const SpriteLookup none = [](std::string_view) -> SpriteRef { return nullptr; };
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"listPackConfig": {}})", "\"listPackConfig\" must be a list"},
      {R"({"listPackConfig": [{"packId": "one"}]})", "pack config 1 has a member of the wrong type"},
      {R"({"listPackConfig": [{"sprite": "moon"}]})", "pack config 1 has a member of the wrong type or an unknown sprite \"moon\""},
      {R"({"listColor": [{"type": 11}]})", "\"listColor\" must be a list of colour groups"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadPackResources(c.text, none, out), c.error) << c.text;
  ASSERT_EQ(ReadPackResources(R"({"listPackConfig": [{"name": "A", "packId": 4, "sprite": "moon"}]})", nullptr, out), "");
  EXPECT_EQ(out.listPackConfig[0].packId, 4);
  EXPECT_EQ(out.spriteNames[0], "moon");
  EXPECT_EQ(out.listPackConfig[0].packColor, Color::White()) << "a missing colour keeps its default";
}

}  // namespace
}  // namespace ub
