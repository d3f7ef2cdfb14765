#include <gtest/gtest.h>

#include <fstream>

#include "framework/back_press_event.h"
#include "menu/game_load_manager.h"
#include "menu/menu_controller.h"
#include "menu/scene_const.h"
#include "player/data_manager.h"
#include "scenes/app_start.h"
#include "tests/ads_world.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

// Pack 1: three shapes (an odd count: its last row has one icon); pack 2: one shape;
// pack 3: four shapes.
constexpr const char* kMaster = R"({"packDatas":[{"name":"One","packId":1},{"name":"Two","packId":2},
  {"name":"Three","packId":3}],"bonusLevelCoins":[30,40],"bonusLevelExps":[100,200]})";
constexpr const char* kEdge = R"("vertices":[{"x":-200,"y":0},{"x":200,"y":0}],"edges":[{"x":0,"y":1}]})";

std::string Pack(int packId, int n) {
  const char* names[] = {"", "One", "Two", "Three"};
  std::string text = R"({"name":")" + std::string(names[packId]) + R"(","packId":)" + std::to_string(packId) + R"(,"shapeDatas":[)";
  for (int i = 0; i < n; ++i)
    text += std::string(i ? "," : "") + R"({"packId":)" + std::to_string(packId) + R"(,"shapeId":)" +
            std::to_string(packId * 100 + i + 1) + "," + kEdge;
  return text + "]}";
}

class MenuSceneTest : public ::testing::Test {
 protected:
  MenuSceneTest() {
    std::filesystem::create_directories(assets.Path() / "levels");
    std::ofstream(assets.Path() / "master_data.json") << kMaster;
    std::ofstream(assets.Path() / "levels" / "pack_1.json") << Pack(1, 3);
    std::ofstream(assets.Path() / "levels" / "pack_2.json") << Pack(2, 1);
    std::ofstream(assets.Path() / "levels" / "pack_3.json") << Pack(3, 4);
    OutsideServices services;
    services.ads = &ads;
    StartGame(world.engine, assets.Path(), nullptr, services);
    WaitForMenu();
  }

  void WaitForMenu() {
    for (int i = 0; i < 300; ++i) {
      world.Frames(1);
      const GameLoadManager* loader = GameLoadManager::Instance();
      if (world.engine.FindRoot(SceneConst::S0_MENU) && loader && !loader->isChangingScene()) break;
    }
    world.Frames(2);
  }
  // The menu opened again with this setup string, as another scene would open it.
  void ReopenMenu(const std::string& setup) {
    GameLoadManager::ChangeSceneStandard(SceneConst::S0_MENU, setup);
    world.Frames(1);
    WaitForMenu();
  }
  void Seconds(double s) { world.Frames(int(s * 60 + 0.5)); }

  MenuController& Menu() {
    return *world.engine.FindRoot(SceneConst::S0_MENU)->GetComponent<MenuController>();
  }
  MenuPacksItem& Item(int packId) { return *Menu().menuPacks->GetItemByPackId(packId); }
  MenuShapesScroller& Grid() { return *Menu().menuShapes->scroller; }
  // The live row cell showing `row`, or nullptr.
  MenuShapesScrollCell* Row(int row) {
    for (Ref<EndLessScrollCell>& ref : Grid().poolCell) {
      auto* cell = dynamic_cast<MenuShapesScrollCell*>(ref.Get());
      if (cell && cell->gameObject().activeSelf() && cell->visibleIndex == row) return cell;
    }
    return nullptr;
  }
  GameObject& Pointer() { return *Grid().playPointer; }
  Vec2 Centre(const RectTransform& rt) {
    Vec2 corners[4];
    rt.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  void Tap(Component& c) { world.Tap(Centre(c.rectTransform())); }
  void OpenPack(int packId) {
    Tap(Item(packId));
    Seconds(0.5);
  }
  void Back() {
    world.device.PressBack();
    world.Frames(1);
  }
  int Played(const std::string& clip) const {
    int n = 0;
    for (const PlayedSound& s : world.device.played()) n += s.clip == clip;
    return n;
  }

  enum class IconState { Completed, Playable, Locked };
  static IconState StateOf(MenuShapesIcon& icon) {
    const bool drawn = icon.shape->gameObject().activeSelf();
    if (drawn) return IconState::Completed;
    return icon.button->interactable() ? IconState::Playable : IconState::Locked;
  }

  test::TempFolder assets{"menu-scene"};
  test::ScriptedAdsSdk ads;
  test::World world;
};

TEST_F(MenuSceneTest, ANewPlayerSeesTheFirstPackOpenAndTheOthersLocked) {
  MenuPacksItem& first = Item(1);
  EXPECT_TRUE(first.button->interactable());
  EXPECT_FALSE(first.lockRoot->activeSelf());
  EXPECT_EQ(first.packProgressState->text, "0/3");
  MenuPacksItem& second = Item(2);
  EXPECT_FALSE(second.button->interactable());
  EXPECT_TRUE(second.lockRoot->activeSelf());
  EXPECT_EQ(second.packName->color, MenuPacksItem::kLockedTint);
  EXPECT_EQ(second.packName->text, "Two");

  Tap(second);  // locked: not opened
  Seconds(0.5);
  EXPECT_EQ(Menu().curMenu, MenuType::Menu_All);
  EXPECT_TRUE(Menu().menuPacks->gameObject().activeSelf());
}

// A video is available, but offline no locked pack offers it, and each says why.
TEST_F(MenuSceneTest, OfflineTheLockedPacksShowNoInternetAndOfferNoVideo) {
  MenuPacksItem& locked = Item(2);
  EXPECT_TRUE(locked.rewardedVideoButton->interactable());
  EXPECT_FALSE(locked.noInternetIcon->gameObject().activeSelf());
  world.device.SetInternetReachable(false);
  world.Frames(1);
  EXPECT_FALSE(locked.rewardedVideoButton->interactable());
  EXPECT_TRUE(locked.noInternetIcon->gameObject().activeSelf());
  Tap(*locked.rewardedVideoButton);
  EXPECT_EQ(ads.videoShows, 0);
  world.device.SetInternetReachable(true);
  world.Frames(1);
  EXPECT_TRUE(locked.rewardedVideoButton->interactable());
}

// With n shapes completed, shapes 0..n-1 are drawn, shape n carries the pointer and later
// ones are locked; the last row of an odd pack has only its left icon.
TEST_F(MenuSceneTest, TheGridShowsEachShapeByTheProgress) {
  using enum IconState;
  struct Case {
    int completed;
    IconState row0Left, row0Right, row1Left;
  };
  for (const Case& c : {Case{0, Playable, Locked, Locked}, Case{1, Completed, Playable, Locked},
                        Case{2, Completed, Completed, Playable}, Case{3, Completed, Completed, Completed}}) {
    SCOPED_TRACE(c.completed);
    for (int i = 0; i < c.completed; ++i) DataManager::CompleteShape(1, 101 + i);
    ReopenMenu("");
    OpenPack(1);
    ASSERT_EQ(Menu().curMenu, MenuType::Menu_Shape);
    MenuShapesScrollCell* row0 = Row(0);
    MenuShapesScrollCell* row1 = Row(1);
    ASSERT_TRUE(row0 && row1);
    EXPECT_EQ(StateOf(*row0->leftIcon), c.row0Left);
    EXPECT_EQ(StateOf(*row0->rightIcon), c.row0Right);
    EXPECT_EQ(StateOf(*row1->leftIcon), c.row1Left);
    EXPECT_FALSE(row1->rightIcon->gameObject().activeSelf());
    EXPECT_EQ(row0->leftIcon->indexNumber->text, "1");
    EXPECT_EQ(row1->leftIcon->indexNumber->text, "3");
    // The pointer sits on the playable icon, and on none once all are done.
    MenuShapesIcon* playable = c.completed == 0 ? &*row0->leftIcon
                               : c.completed == 1 ? &*row0->rightIcon
                               : c.completed == 2 ? &*row1->leftIcon
                                                  : nullptr;
    EXPECT_EQ(Pointer().activeInHierarchy(), playable != nullptr);
    if (playable) {
      EXPECT_EQ(Pointer().parent(), &playable->gameObject());
    }
  }
}

TEST_F(MenuSceneTest, AShapeTappedInTheGridOpensTheGameOnIt) {
  DataManager::CompleteShape(1, 101);
  ReopenMenu("");
  OpenPack(1);
  Tap(*Row(0)->leftIcon);  // completed shapes can be played again
  world.Frames(1);
  const char* opened = R"(GameScreen init data: {"packId":1,"shapeId":101})";
  EXPECT_FALSE(world.log.Contains(opened));  // behind the fade
  Seconds(1);
  EXPECT_TRUE(world.log.Contains(opened));
}

// The pack shown before left its pointer's row in the second cell of the pool; in the next
// pack that cell shows a row without the pointer, after the first cell took it.
TEST_F(MenuSceneTest, ThePointerOfTheNewPackShowsWhateverCellCarriedTheOldOne) {
  DataManager::CompleteShape(1, 101);
  DataManager::CompleteShape(1, 102);
  DataManager::UnlockPack(3);
  ReopenMenu("");
  OpenPack(1);
  ASSERT_EQ(Pointer().parent(), &Row(1)->leftIcon->gameObject());
  Menu().OnBackToMenuPack();
  Seconds(0.5);
  OpenPack(3);
  ASSERT_EQ(Menu().curMenu, MenuType::Menu_Shape);
  EXPECT_TRUE(Pointer().activeInHierarchy());
  EXPECT_EQ(Pointer().parent(), &Row(0)->leftIcon->gameObject());
}

// The setup string picks the first panel; one that asks for a pack the player cannot open
// (no state), or cannot be read, opens the pack list.
TEST_F(MenuSceneTest, TheSetupStringOpensTheShapeListOnlyForAPackWithAState) {
  struct Case {
    const char* setup;
    MenuType menu;
  };
  for (const Case& c : {Case{R"({"menuType":1,"selectedPackId":1})", MenuType::Menu_Shape},
                        Case{R"({"menuType":0,"selectedPackId":1})", MenuType::Menu_All},
                        Case{R"({"menuType":1,"selectedPackId":2})", MenuType::Menu_All},
                        Case{R"({"menuType":1,"selectedPackId":99})", MenuType::Menu_All},
                        Case{"{menuType", MenuType::Menu_All}}) {
    SCOPED_TRACE(c.setup);
    ReopenMenu(c.setup);
    EXPECT_EQ(Menu().curMenu, c.menu);
    const bool shapes = c.menu == MenuType::Menu_Shape;
    EXPECT_EQ(Menu().menuShapes->gameObject().activeSelf(), shapes);
    EXPECT_EQ(Menu().menuPacks->gameObject().activeSelf(), !shapes);
  }
}

// Back on the grid returns to the pack list at once, so a second back opens the exit
// popup; once it is open, back closes it. A swipe on the pack list does nothing.
TEST_F(MenuSceneTest, BackGoesFromTheGridToThePackListThenToTheExitPopup) {
  OpenPack(1);
  MenuExitPopup& exit = *Menu().menuUI->exitPopup;
  Back();
  EXPECT_EQ(Menu().curMenu, MenuType::Menu_All);
  Seconds(0.6);  // the back button rests half a second
  EXPECT_TRUE(Menu().menuPacks->gameObject().activeSelf());
  Menu().OnSwipeBack();
  EXPECT_FALSE(exit.isOpen());
  Back();
  EXPECT_TRUE(exit.isOpen());
  Seconds(0.6);
  Back();
  EXPECT_FALSE(exit.isOpen());
  Seconds(0.6);
  EXPECT_FALSE(exit.rootTransform->activeSelf());
}

// A close during the pop-in must not leave the popup listening: the next back reopens it.
TEST_F(MenuSceneTest, TheExitPopupClosedDuringItsPopInLeavesTheBackToTheMenu) {
  MenuExitPopup& exit = *Menu().menuUI->exitPopup;
  Back();
  world.Frames(3);
  exit.OnCancelClick();
  Seconds(0.6);
  ASSERT_FALSE(exit.isOpen());
  Back();
  EXPECT_TRUE(exit.isOpen());
}

TEST_F(MenuSceneTest, TheNextPackOpensWithItsAnimationOnceThePackIsDone) {
  for (int id : {101, 102, 103}) DataManager::CompleteShape(1, id);
  OpenPack(1);
  Menu().OnBackToMenuPack();
  Seconds(0.25);  // the fog covers, the list shows and refreshes a frame later
  MenuPacksItem& second = Item(2);
  EXPECT_TRUE(second.button->interactable());
  EXPECT_EQ(second.packProgressState->text, "0/1");
  EXPECT_FALSE(second.lockRoot->activeSelf());
  Seconds(0.15);
  EXPECT_TRUE(second.lockRoot->activeSelf());  // the lock bursts off an open pack
  Seconds(0.4);
  EXPECT_NE(second.transform().localScale().x, 1.f);  // the punch
  EXPECT_EQ(Played("pack_unlocked"), 1);
  // During the animation a video is available, yet the open pack offers none.
  EXPECT_TRUE(Item(3).rewardedVideoButton->interactable());
  EXPECT_FALSE(second.rewardedVideoButton->interactable());
  Tap(*second.rewardedVideoButton);
  EXPECT_EQ(ads.videoShows, 0);
  Seconds(1.5);
  EXPECT_FALSE(second.lockRoot->activeSelf());
  EXPECT_EQ(second.transform().localScale().x, 1.f);
  EXPECT_EQ(second.lockRoot->transform().localScale().x, 1.f);

  // Shown again, nothing more unlocks: pack 2 is not done.
  OpenPack(1);
  Menu().OnBackToMenuPack();
  Seconds(2);
  EXPECT_FALSE(Item(3).button->interactable());
  EXPECT_EQ(Played("pack_unlocked"), 1);
}

}  // namespace
}  // namespace ub
