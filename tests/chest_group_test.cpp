/*
 * Checks the end-of-game coin animation, in which coins fly to a counter that shows the new total
 * once they have landed. Each test wires the chest group and the counter by hand in a
 * ChestGroupScene, starts an animation and then steps frames, because the checks depend on how far
 * the animation has got.
 */
#include <gtest/gtest.h>

#include "game/in_game_coin_status.h"
#include "game/in_game_game_over_chest_group.h"
#include "tests/world.h"

namespace ub {
namespace {

struct ChestGroupScene {
  explicit ChestGroupScene(uint64_t seed) : world(seed) {
    GameObject& root = world.UIObject("Center");
    group = &root.AddComponent<InGameGameOverChestGroup>();
    GameObject& counter = root.AddChild("CoinStatus");
    status = &counter.AddComponent<InGameCoinStatus>();
    status->coinIcon = counter.AddChild("CoinIcon").AddComponent<Image>();
    status->numberText = counter.AddChild("NumberText").AddComponent<Text>();
    counter.rectTransform()->SetAnchoredPosition({200, 300});
    group->coinStatus = *status;
    GameObject& labelGroup = root.AddChild("ChestCoinGroup");
    group->chestCoinGroup = labelGroup;
    group->chestCoinText = labelGroup.AddChild("ChestCoinText").AddComponent<Text>();
    group->coinRoot = root.AddChild("CoinRoot");
    // The prefab is a factory: it builds a coin under the parent it is given and returns a
    // reference to it, so the scene tree owns the coin.
    group->coinPrefab = [](GameObject& parent) -> GameObject& {
      GameObject& coin = parent.AddChild("Coin");
      coin.AddComponent<Image>();
      return coin;
    };
  }
  const std::string& shown() const { return status->numberText.Get()->text; }

  test::World world;
  InGameGameOverChestGroup* group;
  InGameCoinStatus* status;
};

TEST(ChestGroupTest, CoinsFlyAndTheCounterEndsOnTheNewTotalOnce) {
  struct Case { uint64_t seed; int from, to; };
  // The gains run from 0 (80 to 80) to 61 (999 to 1060), yet 7 to 14 coins are expected for each,
  // so even an empty chest sends coins and calls back once.
  for (const Case& c : {Case{1, 100, 125}, Case{2, 100, 150}, Case{3, 80, 80}, Case{4, 0, 1}, Case{5, 999, 1060}}) {
    SCOPED_TRACE(c.seed);
    ChestGroupScene scene(c.seed);
    scene.group->SetupState(c.from, c.to - c.from);
    EXPECT_EQ(scene.group->chestCoinText.Get()->text, "+" + std::to_string(c.to - c.from));
    int calls = 0;
    scene.group->CollectCoin(c.from, c.to, [&] { ++calls; });
    EXPECT_FALSE(scene.group->chestCoinGroup.Get()->activeSelf());
    scene.world.Frames(30);  // every coin is still on its way
    EXPECT_EQ(scene.shown(), std::to_string(c.from));
    EXPECT_GE(scene.group->coins.size(), 7u);
    EXPECT_LE(scene.group->coins.size(), 14u);
    scene.world.Frames(150);
    EXPECT_EQ(scene.shown(), std::to_string(c.to));
    EXPECT_EQ(calls, 1);
    // Landed coins stay in the list and are only switched off.
    for (const Ref<GameObject>& coin : scene.group->coins) EXPECT_FALSE(coin.Get()->activeSelf());
  }
}

TEST(ChestGroupTest, SettingTheNumberEndsARunningCount) {
  ChestGroupScene scene(1);
  int calls = 0;
  scene.status->CountCoinNumber(100, 200, 1, [&] { ++calls; });
  scene.world.Frames(20);
  EXPECT_TRUE(scene.status->isCounting());
  // Cutting the count short runs its callback at once; the 90 frames below show that the old count
  // neither resumes nor calls back again.
  scene.status->SetCoinNumber(150);  // a hint bought during the count
  EXPECT_EQ(calls, 1);
  scene.world.Frames(90);
  EXPECT_EQ(scene.shown(), "150");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ub
