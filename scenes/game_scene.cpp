/*
 * Lays out the game screen as one tree of objects and fills in the references its components work
 * with. The UI controller collects the header, footer, overlay and settings popup, and the screen
 * controller holds it together with the drawing processor. Loading the registered scene name runs
 * the builder, and only afterwards does ShowGameScreen pass the shape to the controller as JSON.
 * Later children are drawn over earlier ones, so the order in which parts are added matters.
 */
#include "scenes/game_scene.h"

#include <string>

#include "ads/banner_space.h"
#include "game/game_screen_controller.h"
#include "game/in_game_ui_controller.h"
#include "game/save_notice.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "menu/game_load_manager.h"
#include "scenes/drawing_area.h"
#include "scenes/game_over_overlay.h"
#include "scenes/settings_popup.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {
constexpr float kBoardCentreY = 40;  // a little above the middle, clear of the buttons
constexpr float kHeaderHeight = 150;
constexpr float kFooterHeight = 210;

GameObject& AddFlyingCoin(GameObject& parent, SpriteLibrary& sprites) {
  GameObject& coin = PlaceElement(parent, "Coin", {0.5f, 0.5f}, {0, 0}, {44, 44});
  Image& image = coin.AddComponent<Image>();
  image.sprite = sprites.Get(SpriteId::Coin);
  image.color = Color::Bytes(255, 200, 60);
  // The coin is only a picture; without this it would take presses meant for what lies under it.
  image.raycastTarget = false;
  return coin;
}

Image& AddBar(GameObject& bar) {
  Image& bg = bar.AddComponent<Image>();
  bg.color = Color{0.1f, 0.12f, 0.2f, 0.35f};
  bg.raycastTarget = false;
  return bg;
}

InGameHeader& AddHeader(GameObject& content, SpriteLibrary& sprites) {
  GameObject& bar = AddEdgeBar(content, "Header", BarEdge::Top, kHeaderHeight);
  auto& header = bar.AddComponent<InGameHeader>();
  header.bg = AddBar(bar);
  header.settingBtn = AddRoundButton(bar, "SettingBtn", sprites, SpriteId::Gear, {0, 0.5f}, {80, 0}, 104);
  header.levelText = AddLabel(bar, "LevelText", 36, FontStyle::Bold, {0.5f, 0.5f}, {-20, 0}, {340, 56});
  GameObject& coins = PlaceElement(bar, "CoinStatus", {1, 0.5f}, {-100, 0}, {170, 64});
  auto& status = coins.AddComponent<InGameCoinStatus>();
  Image& coinIcon = PlaceElement(coins, "CoinIcon", {0, 0.5f}, {26, 0}, {46, 46}).AddComponent<Image>();
  coinIcon.sprite = sprites.Get(SpriteId::Coin);
  coinIcon.color = Color::Bytes(255, 200, 60);
  coinIcon.raycastTarget = false;
  status.coinIcon = coinIcon;
  Text& number = AddLabel(coins, "NumberText", 36, FontStyle::Bold, {0, 0.5f}, {108, 0}, {110, 50});
  number.alignment = TextAnchor::MiddleLeft;
  status.numberText = number;
  header.coinStatus = status;
  // Coins won during play start around the board's middle.
  header.coinRoot = PlaceElement(content, "HeaderCoinRoot", {0.5f, 0.5f}, {0, kBoardCentreY}, {10, 10});
  // Makes a new coin under the given parent on each call. It keeps a reference to the engine's
  // sprite library, which therefore has to outlive the header.
  header.coinPrefab = [&sprites](GameObject& parent) -> GameObject& { return AddFlyingCoin(parent, sprites); };
  header.audioSource = &bar.AddComponent<AudioSource>();
  header.coinCollectSE = content.engine().sounds().Coin();
  return header;
}

InGameFooter& AddFooter(GameObject& content, SpriteLibrary& sprites) {
  GameObject& bar = AddEdgeBar(content, "Footer", BarEdge::Bottom, kFooterHeight);
  auto& footer = bar.AddComponent<InGameFooter>();
  footer.bg = AddBar(bar);
  // The buttons sit in a group of fixed width, so their spacing does not depend on how wide the
  // bar is. They stand 136 apart, from -272 to 272, and the price shares the hint button's 136 so
  // that it lands beneath it.
  GameObject& group = PlaceElement(bar, "BotGroup", {0.5f, 0}, {0, kFooterHeight / 2}, {720, kFooterHeight});
  footer.botGroup = group;
  const Vec2 bottom{0.5f, 0};
  footer.backToMenuButton = AddRoundButton(group, "BackToMenuButton", sprites, SpriteId::BoldChevron, bottom, {-272, 116});
  // AddRoundButton has to go on naming its picture "icon", as the child found here is used at
  // once.
  footer.backToMenuButton->gameObject().FindChild("icon")->transform().SetLocalRotation(180);  // points back
  footer.restartButton = AddRoundButton(group, "RestartButton", sprites, SpriteId::Restart, bottom, {-136, 116});
  footer.rewardedVideoButton = AddRoundButton(group, "RewardedVideoButton", sprites, SpriteId::Video, bottom, {0, 116});
  footer.hintButton = AddRoundButton(group, "HintButton", sprites, SpriteId::Bulb, bottom, {136, 116});
  footer.undoButton = AddRoundButton(group, "UndoButton", sprites, SpriteId::Undo, bottom, {272, 116});
  Text& price = AddLabel(group, "HintPrice", 28, FontStyle::Bold, bottom, {136, 30}, {120, 36});
  price.color = Color::Bytes(255, 210, 90);
  footer.hintPriceText = price;
  return footer;
}

}  // namespace

void BuildGameScene(Scene& scene) {
  Engine& engine = scene.engine();
  SpriteLibrary& sprites = engine.sprites();

  GameObject& root = AddScreenRoot(scene, kGameScene);
  // What the screen draws sits above the banner while one shows.
  GameObject& content = root.AddChild("SafeArea");
  content.rectTransform()->Stretch();
  content.AddComponent<BannerSpace>();

  // The board goes in first, so the bars, the overlay and the messages added to the content later
  // are drawn over it.
  DrawingArea drawing = AddDrawingArea(content, {0, kBoardCentreY});

  auto& controller = root.AddComponent<GameScreenController>();
  controller.drawProcessor = &drawing.processor;
  auto& ui = root.AddComponent<InGameUIController>();
  controller.uiController = ui;
  ui.header = &AddHeader(content, sprites);
  ui.footer = &AddFooter(content, sprites);
  ui.gameOver = &AddGameOverOverlay(content);
  // The popup is given the root, not the safe area, so it is not confined to the space above the
  // banner.
  ui.gamePause = AddSettingsPopup(root);
  // The scene name is looked at only when there is no loader: then a request for any other screen
  // does nothing, and data that does not parse as a setup is replaced by a default one.
  controller.changeScene = [&engine](const std::string& sceneName, const std::string& data) {
    // Without the persistent loader (a screen built alone) the next shape loads directly.
    if (GameLoadManager::Instance()) {
      GameLoadManager::ChangeSceneStandard(sceneName, data);
    } else if (sceneName == kGameScene) {
      ShowGameScreen(engine, InGameSetupData::FromJson(data).value_or(InGameSetupData{}));
    }
  };

  Text& damaged = AddLabel(content, "DamagedFilesMessage", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, kBoardCentreY},
                          {600, 400});
  damaged.text = kDamagedFilesText;
  damaged.wrap = true;
  damaged.gameObject().SetActive(false);
  controller.damagedFilesMessage = &damaged.gameObject();

  Text& notice = AddLabel(content, "SaveNotice", 26, FontStyle::Regular, {0.5f, 1}, {0, -240}, {680, 40});
  notice.text = SaveNotice::kText;
  notice.color = Color::Bytes(255, 200, 120);
  notice.gameObject().SetActive(false);
  // The component sits on the root, while the label it controls starts switched off.
  root.AddComponent<SaveNotice>().notice = &notice.gameObject();
}

void RegisterGameScene(Engine& engine) { engine.RegisterScene(kGameScene, BuildGameScene); }

void ShowGameScreen(Engine& engine, const InGameSetupData& setup) {
  // The callback runs after this call has returned, so the setup is captured by value; the engine
  // is held by reference and has to be alive still.
  engine.LoadSceneAsync(kGameScene, LoadSceneMode::Single, [&engine, setup](Scene*) {
    // The loader sets up a scene it changes to; this one is set up here, and the
    // persistent objects are told nothing of it.
    if (GameObject* root = engine.FindRoot(kGameScene)) {
      // The root is looked up by the name BuildGameScene gave it. If the root or its controller is
      // missing, the setup is dropped silently.
      if (auto* controller = root->GetComponent<GameScreenController>()) controller->SetupData(setup.ToJson());
    }
  });
}

}  // namespace ub
