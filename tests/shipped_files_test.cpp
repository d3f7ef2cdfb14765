// Shipped files that are damaged: what the player sees, what the log names and whether a
// headless run would fail; and the notice while progress cannot be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "game/game_screen_controller.h"
#include "player/data_manager.h"
#include "scenes/app_start.h"
#include "scenes/game_scene.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMaster = R"({"packDatas":[{"name":"One","packId":1},{"name":"Two","packId":2},
  {"name":"Three","packId":3}],"bonusLevelCoins":[30,40],"bonusLevelExps":[10,20]})";

std::string Pack(int id) {
  const std::string n = std::to_string(id);
  return R"({"name":"P)" + n + R"(","packId":)" + n + R"(,"shapeDatas":[{"packId":)" + n + R"(,"shapeId":)" + n +
         R"(01,"vertices":[{"x":-200,"y":0},{"x":200,"y":0}],"edges":[{"x":0,"y":1}]}]})";
}

// A complete, valid set of files in a temporary folder of its own. A test damages it before the
// game starts, so the fault it makes is the only one.
struct Assets {
  Assets() : folder("ub-shipped") {
    fs::create_directories(folder.Path() / "levels");
    Write("master_data.json", kMaster);
    for (int id : {1, 2, 3}) Write("levels/pack_" + std::to_string(id) + ".json", Pack(id));
  }
  // Replaces the whole file. The stream is a temporary, so it is flushed and closed when the
  // statement ends and the game can read the text at once.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder.Path() / name, std::ios::binary | std::ios::trunc) << text;
  }
  fs::path Path(const std::string& name) const { return folder.Path() / name; }
  test::TempFolder folder;
};

GameObject* Child(test::World& w, const char* name) {
  GameObject* root = w.engine.FindRoot(kGameScene);
  GameObject* content = root ? root->FindChild("SafeArea") : nullptr;  // what keeps clear of the banner
  return content ? content->FindChild(name) : nullptr;
}

TEST(ShippedFilesTest, DamagedFilesAreNamedAndThePlayerIsTold) {
  struct Case {
    const char* name;
    std::function<void(const Assets&)> damage;
    const char* logged;  // names the file and the fault
    bool playable;       // false: the damaged-files message, and a headless run exits 1
  };
  // Damage to pack 1 or to the master data stops play; damage to pack 2 alone does not. The
  // truncated pack keeps 60 characters on a single line, so its text ends at column 61. The pack
  // without shapes has no name either, hence the empty quotes in its message.
  const Case cases[] = {
      {"pack 1 missing", [](const Assets& a) { fs::remove(a.Path("levels/pack_1.json")); },
       "levels/pack_1.json (it does not exist)", false},
      {"pack 1 truncated", [](const Assets& a) { a.Write("levels/pack_1.json", Pack(1).substr(0, 60)); },
       "pack_1.json: it ends before its JSON is complete (cut short at line 1, column 61)", false},
      {"pack 1 with 1e400", [](const Assets& a) { a.Write("levels/pack_1.json", R"({"packId":1e400,"shapeDatas":[]})"); },
       "pack_1.json: it holds a number too large to read", false},
      {"pack 1 without shapes", [](const Assets& a) { a.Write("levels/pack_1.json", R"({"packId":1,"shapeDatas":[]})"); },
       "pack_1.json, pack \"\" (id 1): it holds no shapes", false},
      {"pack 1 a folder", [](const Assets& a) { fs::remove(a.Path("levels/pack_1.json")), fs::create_directory(a.Path("levels/pack_1.json")); },
       "levels/pack_1.json (it is a folder)", false},
      {"master data missing", [](const Assets& a) { fs::remove(a.Path("master_data.json")); },
       "master_data.json (it does not exist)", false},
      {"master data empty", [](const Assets& a) { a.Write("master_data.json", ""); }, "master_data.json is unreadable (it is empty)",
       false},
      {"master data truncated", [](const Assets& a) { a.Write("master_data.json", std::string(kMaster).substr(0, 40)); },
       "master_data.json is unreadable (it ends before its JSON is complete", false},
      {"master data of wrong types", [](const Assets& a) { a.Write("master_data.json", R"({"packDatas":"all"})"); },
       "master_data.json is unreadable (a member has the wrong type", false},
      {"master data without packs", [](const Assets& a) { a.Write("master_data.json", R"({"packDatas":[]})"); },
       "master_data.json is unreadable (it lists no pack)", false},
      {"pack 2 damaged", [](const Assets& a) { a.Write("levels/pack_2.json", "[1,2"); }, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Assets assets;
    c.damage(assets);
    test::World w;
    EXPECT_EQ(StartGameOnGameScreen(w.engine, assets.folder.Path()), c.playable);
    w.Frames(2);
    if (c.logged) {
      EXPECT_TRUE(w.log.ContainsError(c.logged));
    }
    GameObject* message = Child(w, "DamagedFilesMessage");
    ASSERT_TRUE(message);
    // The message object exists in both outcomes, so finding it proves nothing and its active
    // state has to be compared. The hint button is the opposite: active exactly when the message
    // is not.
    EXPECT_EQ(message->activeInHierarchy(), !c.playable);
    GameObject* hint = Child(w, "Footer")->FindChild("BotGroup")->FindChild("HintButton");
    EXPECT_EQ(hint->activeInHierarchy(), c.playable);
  }
}

// The second pack's file is damaged: finishing the first pack opens and plays the third.
TEST(ShippedFilesTest, APackThatCannotBePlayedIsPassedOver) {
  Assets assets;
  // This is valid JSON, but the shape id is text where a number is expected, so the fault lies in
  // the shape and not in the syntax. The log counts shapes from 1.
  assets.Write("levels/pack_2.json", R"({"name":"P2","packId":2,"shapeDatas":[{"shapeId":"x"}]})");
  test::World w;
  ASSERT_TRUE(StartGameOnGameScreen(w.engine, assets.folder.Path()));
  w.Frames(2);
  // Shape 101 is the only one in pack 1, so this completes the pack and RefreshData has to choose
  // the next one that can be played.
  DataManager::CompleteShape(1, 101);
  EXPECT_EQ(DataManager::RefreshData(), 3);
  EXPECT_TRUE(w.log.ContainsError("pack_2.json, pack \"P2\" (id 2), shape #1: member \"shapeId\" has the wrong type"));
  EXPECT_TRUE(w.log.ContainsError("DataManager: pack 2 cannot be played and is skipped"));
  EXPECT_FALSE(DataManager::GetPackState(2));
}

TEST(ShippedFilesTest, MasterDataOutOfRangeFallsBackToTheShippedDefaults) {
  Assets assets;
  assets.Write("master_data.json", R"({"packDatas":[{"name":"One","packId":1}],"hintCost":-50,"rewardedVideoCoin":0,
    "bonusLevelCoins":[30,40],"bonusLevelExps":[10,0]})");
  test::World w;
  ASSERT_TRUE(StartGameOnGameScreen(w.engine, assets.folder.Path()));
  EXPECT_EQ(DataManager::hintCost(), 50);
  // A new player has 100 coins, so the default price leaves 100 - 50 = 50. Taking the file's -50
  // as the price would leave 150.
  EXPECT_TRUE(DataManager::UseCoinToHint());
  EXPECT_EQ(DataManager::coin(), 50) << "a hint costs coins, never gives them";
  // Levels count from 0, so level 1 is the second entry: the refused 0 in the experience table and
  // the accepted 40 in the coin table.
  EXPECT_EQ(DataManager::GetChestLevelExp(1), 20) << "the whole shipped table";
  EXPECT_EQ(DataManager::GetBonusLevelCoin(1), 40) << "a table in range is kept";
  for (const char* line : {"\"hintCost\" is -50, outside 1..100000; the default 50 is used",
                           "\"rewardedVideoCoin\" is 0, outside 1..100000; the default 50 is used",
                           "\"bonusLevelExps\" level 1 is 0, outside 5..100000; the default table is used"})
    EXPECT_TRUE(w.log.ContainsError(line)) << line;
}

// A store whose saves fail: the game screen says so while they fail, and stops once one succeeds.
class RefusingStore : public MemoryStore {
 public:
  // Copies refuse into failing_ and returns the opposite: with refuse true, failing_ becomes true
  // and the save returns false. Changing refuse has no effect on saveFailing until the next save.
  bool Save() override { return !(failing_ = refuse); }
  bool saveFailing() const override { return failing_; }
  bool refuse = false;

 private:
  bool failing_ = false;
};

TEST(ShippedFilesTest, ANoticeShowsWhileProgressCannotBeSaved) {
  Assets assets;
  HeadlessDevice device;
  RefusingStore store;
  Engine engine(device, store, 1);
  StartGameOnGameScreen(engine, assets.folder.Path());
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) device.Advance(1.0 / 60), engine.RunFrame();
  };
  frames(2);
  // The notice exists from the start and is merely inactive, so one pointer serves all the checks
  // below.
  GameObject* notice = engine.FindRoot(kGameScene)->FindChild("SafeArea")->FindChild("SaveNotice");
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->activeInHierarchy());
  store.refuse = true;
  // Setting refuse changes nothing by itself; receiving a coin makes the game save, and that save
  // fails. The frame that follows lets the notice catch up.
  DataManager::ReceiveRandomCoin(1);
  frames(1);
  EXPECT_TRUE(notice->activeInHierarchy());
  store.refuse = false;
  // The notice goes when a save succeeds, so another change is needed to cause one.
  DataManager::ReceiveRandomCoin(1);
  frames(1);
  EXPECT_FALSE(notice->activeInHierarchy());
}

}  // namespace
}  // namespace ub
