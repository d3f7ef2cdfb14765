/*
 * Checks the player's saved record: the rules for packs, coins and the chest, then its JSON form.
 * Writing must give one exact text, and reading that text must give back an equal record. Reading
 * has three outcomes: clean, readable with a list of repairs, or unreadable with a reason and a
 * default record. Tests therefore look at the readable flag first, then at the repairs and the
 * record. Values that follow from other fields are written out but recomputed after reading.
 */
#include "player/user_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "player/user_data_json.h"

namespace ub {
namespace {

// Coins and counts are held to the int32 range, so this is the value at which they saturate.
constexpr int kMax = std::numeric_limits<int32_t>::max();

TEST(UserDataTest, PackStatesAreUniqueAndOnlyTheirsRecordShapes) {
  UserData u;
  u.UnlockPack(4);
  u.UnlockPack(4);
  ASSERT_EQ(u.listPacks.size(), 1u);
  EXPECT_TRUE(u.IsPackUnlocked(4));
  EXPECT_EQ(u.FindPackIndexInSavedList(4), 0);
  // A pack without a state is an ordinary answer, not an error: the index is -1 and the state
  // pointer is null.
  EXPECT_EQ(u.FindPackIndexInSavedList(9), -1);
  EXPECT_EQ(u.GetPackState(9), nullptr);

  // Shapes keep the order in which they were first completed and a repeat adds nothing, hence 402
  // before 401 and a count of 2.
  u.CompletedShape(4, 402);
  u.CompletedShape(4, 401);
  u.CompletedShape(4, 402);
  u.CompletedShape(9, 901);
  EXPECT_EQ(u.GetPackState(4)->listCompletedShape, (std::vector<int32_t>{402, 401}));
  EXPECT_EQ(u.GetPackState(4)->nCompletedShape(), 2);
  EXPECT_EQ(u.listPacks.size(), 1u) << "a shape of an untouched pack makes no state";

  // Completed shapes open a pack that was never unlocked, but do not unlock it.
  u.listPacks.push_back({7, false, {701}});
  // A pack can be opened if it is unlocked or has at least one completed shape. Pack 8 in the line
  // further down has neither.
  EXPECT_TRUE(u.GetPackState(7)->canOpen());
  EXPECT_FALSE(u.IsPackUnlocked(7));
  EXPECT_FALSE((PackState{8, false, {}}).canOpen());
  u.UnlockPack(7);
  EXPECT_EQ(u.GetPackState(7)->listCompletedShape, std::vector<int32_t>{701}) << "unlocking keeps the shapes";
}

TEST(UserDataTest, CoinsAtTheEdges) {
  // A refused purchase leaves the balance as it was, and a price equal to the balance is accepted.
  // The last row would reach one above the int32 maximum, so the balance stays at the maximum.
  struct Case {
    int coin, use;
    bool taken;
    int left;
  } cases[] = {
      {50, 50, true, 0},      {50, 51, false, 50},   {50, 0, true, 50},
      {0, 1, false, 0},       {kMax, kMax, true, 0}, {10, -5, true, 15},  // a negative price pays out
      {kMax, -1, true, kMax},
  };
  for (const Case& c : cases) {
    UserData u;
    u.coin = c.coin;
    EXPECT_EQ(u.UseCoin(c.use), c.taken) << c.coin << " - " << c.use;
    EXPECT_EQ(u.coin, c.left) << c.coin << " - " << c.use;
  }

  // Unlike a purchase, a bonus may take the balance below zero: 50 - 80 gives -30. Sums past
  // either end of int32 stop there, so kMax - 1 plus 5 gives kMax.
  struct Bonus {
    int coin, bonus, result;
  } bonuses[] = {{50, 30, 80}, {50, -80, -30}, {kMax - 1, 5, kMax}, {-kMax, -10, std::numeric_limits<int32_t>::min()}};
  for (const Bonus& b : bonuses) {
    UserData u;
    u.coin = b.coin;
    u.ReceiveBonusCoin(b.bonus);
    EXPECT_EQ(u.coin, b.result) << b.coin << " + " << b.bonus;
  }
}

TEST(UserDataTest, ChestLevelUpDropsTheSurplus) {
  UserData u;
  u.chestLevel = 2;
  u.ReceivedExp(5);
  u.ReceivedExp(2);
  EXPECT_EQ(u.currentChestProgress, 7);
  // Levelling up adds one to the level and sets the progress to 0; none of the 7 points gathered
  // carries over.
  u.ChestLevelUp();
  EXPECT_EQ(u.chestLevel, 3);
  EXPECT_EQ(u.currentChestProgress, 0);
}

UserData Sample() {
  UserData u;
  u.coin = 135;
  // The ids are out of order, so a writer or reader that sorted packs would be noticed. The three
  // states are unlocked with shapes, unlocked without, and locked with one.
  u.listPacks = {{1, true, {101, 102}}, {3, true, {}}, {2, false, {201}}};
  u.chestLevel = 2;
  u.currentChestProgress = 15;
  return u;
}

TEST(UserDataJsonTest, TheStoredFormReadsBackFieldForField) {
  const std::string text = WriteUserData(Sample());
  // The whole text is compared, so key order and the absence of spaces count too. Pack 2 is locked
  // but written with canOpen true, because shape 201 is completed.
  EXPECT_EQ(text, R"({"coin":135,"listPacks":[)"
                  R"({"canOpen":true,"nCompletedShape":2,"packId":1,"isUnlocked":true,"listCompletedShape":[101,102]},)"
                  R"({"canOpen":true,"nCompletedShape":0,"packId":3,"isUnlocked":true,"listCompletedShape":[]},)"
                  R"({"canOpen":true,"nCompletedShape":1,"packId":2,"isUnlocked":false,"listCompletedShape":[201]}],)"
                  R"("chestLevel":2,"currentChestProgress":15})");
  UserDataReading back = ReadUserData(text);
  ASSERT_TRUE(back.readable) << back.error;
  EXPECT_TRUE(back.repairs.empty());
  EXPECT_EQ(back.userData, Sample());
  EXPECT_EQ(WriteUserData(UserData{}), R"({"coin":0,"listPacks":[],"chestLevel":0,"currentChestProgress":0})");
}

TEST(UserDataJsonTest, ThePropertyKeysAreReadAndDropped) {
  // Wrong on purpose: the properties follow the fields, whatever the text says.
  UserDataReading r =
      ReadUserData(R"({"coin":5,"listPacks":[{"canOpen":false,"nCompletedShape":99,"packId":4,"isUnlocked":false,)"
                   R"("listCompletedShape":[401]},{"canOpen":"yes","nCompletedShape":null,"packId":5}]})");
  ASSERT_TRUE(r.readable);
  // Derived keys are not even checked for their type: "yes" and null pass without a repair line.
  EXPECT_TRUE(r.repairs.empty());
  ASSERT_EQ(r.userData.listPacks.size(), 2u);
  // The text claims 99 shapes and canOpen false, but the list holds only 401, so the count is 1
  // and the pack can be opened.
  EXPECT_EQ(r.userData.listPacks[0], (PackState{4, false, {401}}));
  EXPECT_TRUE(r.userData.listPacks[0].canOpen());
  EXPECT_EQ(r.userData.listPacks[0].nCompletedShape(), 1);
  EXPECT_EQ(r.userData.listPacks[1], (PackState{5, false, {}}));
  EXPECT_EQ(r.userData.chestLevel, 0) << "missing members keep their defaults";
}

TEST(UserDataJsonTest, UntrustworthyValuesAreMendedAsFarAsSound) {
  struct Case {
    const char* name;
    const char* text;
    UserData expected;
    std::vector<const char*> repairs;  // one part of each line, in order
  };
  // Each expected record lists coin, packs, chest level and chest progress. A count must be whole,
  // so 4.0 reads as 4 but 2.5 falls back to 0; negative counts become 0 and oversized ones kMax.
  // Each extra copy of a shape gets its own repair line, so three times 402 gives two. Merging
  // keeps the first state's place, unlocks the pack if either state was unlocked and joins the
  // shapes; the 401 found in both is not reported separately.
  const Case cases[] = {
      {"negative counts",
       R"({"coin":-20,"chestLevel":-1,"currentChestProgress":-3,"listPacks":[{"packId":1,"isUnlocked":true}]})",
       {0, {{1, true, {}}}, 0, 0},
       {"\"coin\" is negative (-20): read as 0", "\"chestLevel\" is negative", "\"currentChestProgress\" is negative"}},
      {"counts of the wrong type",
       R"({"coin":"lots","chestLevel":2.5,"currentChestProgress":true})",
       {},
       {"\"coin\" is \"lots\", not a whole number: read as 0", "\"chestLevel\" is 2.5", "\"currentChestProgress\""}},
      {"huge counts",
       R"({"coin":1e12,"chestLevel":18446744073709551615,"currentChestProgress":4.0})",
       {kMax, {}, kMax, 4},
       {"\"coin\" is too large", "\"chestLevel\" is too large"}},
      {"a pack state without an id, or not an object",
       R"({"coin":7,"listPacks":[{"isUnlocked":true},{"packId":"2","isUnlocked":true},3,)"
       R"({"packId":1,"isUnlocked":true}]})",
       {7, {{1, true, {}}}, 0, 0},
       {"pack state #1 has no usable \"packId\": dropped", "pack state #2 has no usable", "pack state #3 is 3"}},
      {"wrong types inside one pack state",
       R"({"listPacks":[{"packId":2,"isUnlocked":"true","listCompletedShape":[201,"202",2.5,203]},)"
       R"({"packId":3,"isUnlocked":true,"listCompletedShape":{"301":true}}]})",
       {0, {{2, false, {201, 203}}, {3, true, {}}}, 0, 0},
       {"pack 2: \"isUnlocked\" is \"true\"", "pack 2: completed shape \"202\"", "pack 2: completed shape 2.5",
        "pack 3: \"listCompletedShape\" is"}},
      {"duplicate completed shapes",
       R"({"listPacks":[{"packId":4,"isUnlocked":true,"listCompletedShape":[402,401,402,402]}]})",
       {0, {{4, true, {402, 401}}}, 0, 0},
       {"pack 4: shape 402 is listed twice: kept once", "pack 4: shape 402 is listed twice"}},
      {"duplicate pack states are merged",
       R"({"listPacks":[{"packId":4,"isUnlocked":false,"listCompletedShape":[401]},{"packId":5,"isUnlocked":true},)"
       R"({"packId":4,"isUnlocked":true,"listCompletedShape":[401,402]}]})",
       {0, {{4, true, {401, 402}}, {5, true, {}}}, 0, 0},
       {"pack 4 has two states: merged into the first"}},
      {"listPacks not a list", R"({"coin":3,"listPacks":{"packId":1}})", {3, {}, 0, 0}, {"\"listPacks\" is"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataReading r = ReadUserData(c.text);
    ASSERT_TRUE(r.readable) << r.error;
    EXPECT_EQ(r.userData, c.expected) << WriteUserData(r.userData);
    // An unexpected repair fails as much as a missing one. Stopping here also keeps the loop below
    // from indexing past the end of r.repairs.
    ASSERT_EQ(r.repairs.size(), c.repairs.size());
    for (size_t i = 0; i < c.repairs.size(); ++i)
      EXPECT_NE(r.repairs[i].find(c.repairs[i]), std::string::npos) << r.repairs[i];
  }
}

TEST(UserDataJsonTest, TextThatIsNoRecordIsUnreadableWithTheReason) {
  // Three kinds of failure: text that does not parse, including anything after a complete value;
  // valid JSON whose root is not an object; and nesting too deep, here 300 levels against a limit
  // of 256.
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {"{\"coin\":", "parse error"},
      {"not json", "parse error"},
      {"{} trailing", "parse error"},
      {"[1,2]", "not a JSON object"},
      {"100", "not a JSON object"},
      {"null", "not a JSON object"},
      {std::string(300, '[') + std::string(300, ']'), "nested deeper than 256"},
  };
  for (const Case& c : cases) {
    UserDataReading r = ReadUserData(c.text);
    EXPECT_FALSE(r.readable) << c.text;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    // A failed reading still carries a usable default record, never a half-filled one.
    EXPECT_EQ(r.userData, UserData{});
  }
}

}  // namespace
}  // namespace ub
