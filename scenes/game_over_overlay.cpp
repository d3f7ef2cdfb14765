/*
 * Builds the end-of-game overlay with its visible parts hidden: a fog, a pack-completed effect,
 * the chest and coin group, the top panel with its progress bar, and the buttons.
 * AddGameOverOverlay makes the root with the main component and one shared audio component, then
 * lets a helper build each group and stores what it returns. The helpers only build and wire, so
 * showing the parts is left to the components. Creation order is drawing order: later siblings lie
 * over earlier ones.
 */
#include "scenes/game_over_overlay.h"

#include <string>

#include "game/in_game_game_over.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "player/data_manager.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {

constexpr Color kGold = Color::Bytes(255, 200, 60);
constexpr Color kPanel{0.08f, 0.10f, 0.18f, 0.92f};
constexpr Color kPlayFill = Color::Bytes(70, 170, 110);
constexpr Color kVideoFill = Color::Bytes(230, 150, 40);
constexpr Color kQuietFill{1, 1, 1, 0.14f};
// Four of the six buttons share this height, so only one of those can sensibly show at a time; the
// two quiet ones go 125 lower, at -425.
constexpr float kButtonsY = -300;
constexpr float kChestY = 20;

// These pictures take no hits, so they cannot block a button they overlap; the fog is made without
// this helper because it must take them.
Image& OverlayImage(GameObject& parent, const std::string& name, SpriteLibrary& sprites, SpriteId sprite, Vec2 pos,
                    Vec2 size, Color color) {
  Image& image = PlaceElement(parent, name, {0.5f, 0.5f}, pos, size).AddComponent<Image>();
  image.sprite = sprites.Get(sprite);
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// Made at the centre of its parent; it serves as the template for the coins that appear under
// CoinRoot.
GameObject& OverlayCoin(GameObject& parent, SpriteLibrary& sprites) {
  return OverlayImage(parent, "Coin", sprites, SpriteId::Coin, {0, 0}, {44, 44}, kGold).gameObject();
}

GameObject& OverlayMiniStar(GameObject& parent, SpriteLibrary& sprites) {
  return OverlayImage(parent, "MiniStar", sprites, SpriteId::Star, {0, 0}, {40, 40}, kGold).gameObject();
}

Button& OverlayButton(GameObject& parent, const std::string& name, SpriteLibrary& sprites, const std::string& label,
                      Vec2 pos, Vec2 size, Color fill) {
  Button& button = AddLabelButton(parent, name, sprites, label, pos, size, fill);
  // Each button starts hidden; code that wants one has to activate it.
  button.gameObject().SetActive(false);
  return button;
}

InGameGameOverTop& AddTop(GameObject& root, SpriteLibrary& sprites, InGameGameOverAudio& audio) {
  GameObject& panel = PlaceElement(root, "Top", {0.5f, 1}, {0, -215}, {640, 250});
  Image& plate = panel.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = kPanel;
  plate.raycastTarget = false;
  auto& top = panel.AddComponent<InGameGameOverTop>();
  top.mAudio = audio;
  top.praiseText = AddLabel(panel, "PraiseText", 60, FontStyle::Bold, {0.5f, 0.5f}, {0, 60}, {600, 80});
  Image& track = OverlayImage(panel, "PercentTrack", sprites, SpriteId::Capsule, {-20, -50}, {380, 36},
                              Color{1, 1, 1, 0.15f});
  track.type = Image::Type::Sliced;
  // Lies exactly over the track, which must be made first to stay behind. Filled horizontally, it
  // shows only the reached share: a fill of 0.5 covers 190 of the 380 units.
  Image& bar = OverlayImage(panel, "Percent", sprites, SpriteId::Capsule, {-20, -50}, {380, 36}, kGold);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  top.percent = bar;
  // The bar runs from -210 to 170. The star overlaps its left end, and the chest, 88 wide once
  // scaled by 0.8, begins at 186, just past its right end.
  top.star = OverlayImage(panel, "Star", sprites, SpriteId::Star, {-230, -50}, {72, 72}, kGold);
  Image& chest = OverlayImage(panel, "Chest", sprites, SpriteId::Chest, {230, -40}, {110, 110},
                              Color::Bytes(235, 170, 90));
  chest.transform().SetLocalScale(0.8f);
  top.chest = chest;
  // The chest's level on a badge at its corner.
  Image& badge = OverlayImage(chest.gameObject(), "ChestLevelBadge", sprites, SpriteId::Circle, {44, 44}, {56, 56},
                              Color::Bytes(200, 70, 90));
  top.chestLevel = AddLabel(badge.gameObject(), "ChestLevel", 32, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {56, 44});
  // A child of the overlay's root, not of the panel, so the stars have the whole overlay to move
  // in. Being made after the panel, it is drawn over it.
  top.miniStarRoot = root.AddChild("MiniStarRoot");
  top.miniStarRoot->rectTransform()->Stretch();
  top.miniStarPrefab = [&sprites](GameObject& parent) -> GameObject& { return OverlayMiniStar(parent, sprites); };
  // The same spot as the opened chest in AddCenter; both use kChestY, so that they move together
  // when it changes.
  top.centerPos = PlaceElement(root, "CenterPos", {0.5f, 0.5f}, {0, kChestY}, {10, 10});
  panel.SetActive(false);
  return top;
}

InGameGameOverChestGroup& AddCenter(GameObject& root, SpriteLibrary& sprites, InGameGameOverAudio& audio) {
  GameObject& group = root.AddChild("Center");
  group.rectTransform()->Stretch();
  auto& center = group.AddComponent<InGameGameOverChestGroup>();
  center.mAudio = audio;
  // Where the header's counter was, clear of the panel and the board.
  // It slides 20 units left as it comes in.
  GameObject& holder = PlaceElement(group, "CoinStatusHolder", {1, 1}, {-130, -48}, {200, 70});
  GameObject& counter = PlaceElement(holder, "CoinStatus", {0.5f, 0.5f}, {0, 0}, {200, 70});
  auto& status = counter.AddComponent<InGameCoinStatus>();
  status.coinIcon = OverlayImage(counter, "CoinIcon", sprites, SpriteId::Coin, {-60, 0}, {56, 56}, kGold);
  Text& number = AddLabel(counter, "NumberText", 44, FontStyle::Bold, {0.5f, 0.5f}, {30, 0}, {130, 60});
  // Left-aligned beside the coin, so a number that gains digits grows to the right and its start
  // stays put.
  number.alignment = TextAnchor::MiddleLeft;
  status.numberText = number;
  counter.SetActive(false);
  center.coinStatus = status;
  Image& opened = OverlayImage(group, "OpenedChest", sprites, SpriteId::Chest, {0, kChestY}, {260, 260},
                               Color::Bytes(255, 215, 120));
  // Starts squashed to 0.68 of its height, 260 becoming about 177, with the width unchanged.
  opened.transform().SetLocalScale({1, 0.68f, 1});
  opened.gameObject().SetActive(false);
  center.openedChest = opened.gameObject();
  // At full scale the chest's lower edge is at 20 - 130 = -110, and this label, 80 high and
  // centred at 20 - 170 = -150, begins just there.
  GameObject& label = PlaceElement(group, "ChestCoinGroup", {0.5f, 0.5f}, {0, kChestY - 170}, {300, 80});
  Text& amount = AddLabel(label, "ChestCoinText", 60, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {300, 80});
  amount.color = kGold;
  label.SetActive(false);  // shown when the chest opens
  center.chestCoinGroup = label;
  center.chestCoinText = amount;
  center.coinRoot = PlaceElement(group, "CoinRoot", {0.5f, 0.5f}, {0, kChestY}, {10, 10});
  center.coinPrefab = [&sprites](GameObject& parent) -> GameObject& { return OverlayCoin(parent, sprites); };
  group.SetActive(false);
  return center;
}

InGamePackCompleted& AddPackCompleted(GameObject& root, SpriteLibrary& sprites) {
  GameObject& effectRoot = root.AddChild("CompletedEffect");
  effectRoot.rectTransform()->Stretch();
  auto& effect = effectRoot.AddComponent<InGamePackCompleted>();
  effect.cupRoot = OverlayImage(effectRoot, "CupRoot", sprites, SpriteId::Cup, {0, 80}, {280, 280}, kGold).gameObject();
  GameObject& banner = PlaceElement(effectRoot, "CompletedTextRoot", {0.5f, 0.5f}, {0, -150}, {540, 100});
  Image& plate = banner.AddComponent<Image>();
  plate.sprite = sprites.Get(SpriteId::RoundedRect);
  plate.type = Image::Type::Sliced;
  plate.color = Color::Bytes(200, 70, 90);
  plate.raycastTarget = false;
  AddLabel(banner, "CompletedText", 44, FontStyle::Bold, {0.5f, 0.5f}, {0, 0}, {520, 90}).text = "Pack completed!";
  effect.completedTextRoot = banner;
  effectRoot.SetActive(false);
  return effect;
}

}  // namespace

InGameGameOver& AddGameOverOverlay(GameObject& content) {
  SpriteLibrary& sprites = content.engine().sprites();
  GameObject& root = content.AddChild("GameOver");
  root.rectTransform()->Stretch();
  auto& gameOver = root.AddComponent<InGameGameOver>();
  auto& audio = root.AddComponent<InGameGameOverAudio>();
  audio.source = &root.AddComponent<AudioSource>();
  audio.expSE = content.engine().sounds().Coin();
  audio.coinCollectSE = content.engine().sounds().Coin();
  audio.chestOpenSE = content.engine().sounds().Chest();
  audio.packCompletedSE = content.engine().sounds().PackUnlocked();
  gameOver.mAudio = audio;

  // The fog takes every touch behind the chest and the cup.
  Image& fog = root.AddChild("FogBg").AddComponent<Image>();
  fog.rectTransform().Stretch();
  StretchOverBars(fog.rectTransform());
  // Alpha starts at 0, so the fog can be faded in from nothing. It is switched off as well,
  // because even an unseen picture would take touches while active.
  fog.color = Color{0.02f, 0.03f, 0.07f, 0};
  fog.gameObject().SetActive(false);
  gameOver.fogBg = fog;

  // Made in this order so that the top panel lies over the chest group and both lie over the fog;
  // the buttons follow and stay on top of all three.
  gameOver.completedEffect = AddPackCompleted(root, sprites);
  gameOver.center = AddCenter(root, sprites, audio);
  gameOver.top = AddTop(root, sprites, audio);

  gameOver.playBtn = OverlayButton(root, "PlayBtn", sprites, "Continue", {0, kButtonsY}, {360, 110}, kPlayFill);
  gameOver.claimBtn = OverlayButton(root, "ClaimBtn", sprites, "Claim", {0, kButtonsY}, {360, 110}, kPlayFill);
  gameOver.playrewardedVideoX2Btn =
      OverlayButton(root, "PlayrewardedVideoX2Btn", sprites, "Watch a video: x2", {0, kButtonsY}, {460, 110}, kVideoFill);
  gameOver.claimTextBtn =
      OverlayButton(root, "ClaimTextBtn", sprites, "Just claim", {0, kButtonsY - 125}, {320, 90}, kQuietFill);
  // The label takes the amount as it stands while the overlay is built; a value of 30 gives
  // "Video: +30 coins".
  const std::string bonus = "Video: +" + std::to_string(DataManager::randomBonusCoin()) + " coins";
  gameOver.playRewardedVideoCoinBtn =
      OverlayButton(root, "PlayRewardedVideoCoinBtn", sprites, bonus, {0, kButtonsY}, {460, 110}, kVideoFill);
  gameOver.nothanksBtn =
      OverlayButton(root, "NothanksBtn", sprites, "No thanks", {0, kButtonsY - 125}, {320, 90}, kQuietFill);
  return gameOver;
}

}  // namespace ub
