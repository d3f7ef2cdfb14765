#include "scenes/game_scene.h"

#include <string>

#include "ads/banner_space.h"
#include "game/game_screen_controller.h"
#include "game/save_notice.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "menu/game_load_manager.h"
#include "scenes/drawing_area.h"
#include "scenes/settings_popup.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {
constexpr float kBoardCentreY = 40;  // a little above the middle, clear of the buttons
}  // namespace

void BuildGameScene(Scene& scene) {
  Engine& engine = scene.engine();
  SpriteLibrary& sprites = engine.sprites();

  GameObject& root = AddScreenRoot(scene, kGameScene);
  // What the screen draws sits above the banner while one shows.
  GameObject& content = root.AddChild("SafeArea");
  content.rectTransform()->Stretch();
  content.AddComponent<BannerSpace>();

  DrawingArea drawing = AddDrawingArea(content, {0, kBoardCentreY});

  auto& controller = root.AddComponent<GameScreenController>();
  controller.drawProcessor = &drawing.processor;
  controller.levelText = &AddLabel(content, "LevelText", 44, FontStyle::Bold, {0.5f, 1}, {0, -190}, {680, 64});
  GameObject& coins = PlaceElement(content, "CoinStatus", {1, 1}, {-110, -70}, {160, 60});
  Image& coinIcon = PlaceElement(coins, "CoinIcon", {0, 0.5f}, {24, 0}, {44, 44}).AddComponent<Image>();
  coinIcon.sprite = sprites.Get(SpriteId::Coin);
  coinIcon.color = Color::Bytes(255, 200, 60);
  coinIcon.raycastTarget = false;
  controller.coinText = &AddLabel(coins, "NumberText", 34, FontStyle::Bold, {0, 0.5f}, {100, 0}, {100, 50});
  controller.coinText->alignment = TextAnchor::MiddleLeft;
  // The footer: back to the menu, restart, free coins by video, hint, undo.
  const Vec2 bottom{0.5f, 0};
  controller.backToMenuButton = &AddRoundButton(content, "BackToMenuButton", sprites, SpriteId::BoldChevron, bottom, {-280, 130});
  controller.backToMenuButton->gameObject().FindChild("icon")->transform().SetLocalRotation(180);  // points back
  controller.restartButton = &AddRoundButton(content, "RestartButton", sprites, SpriteId::Restart, bottom, {-140, 130});
  controller.rewardedVideoButton =
      &AddRoundButton(content, "RewardedVideoButton", sprites, SpriteId::Video, bottom, {0, 130});
  controller.hintButton = &AddRoundButton(content, "HintButton", sprites, SpriteId::Bulb, bottom, {140, 130});
  controller.undoButton = &AddRoundButton(content, "UndoButton", sprites, SpriteId::Undo, bottom, {280, 130});
  controller.settingBtn = &AddRoundButton(content, "SettingBtn", sprites, SpriteId::Gear, {0, 1}, {90, -90});
  controller.gamePause = AddSettingsPopup(root);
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
  root.AddComponent<SaveNotice>().notice = &notice.gameObject();
}

void RegisterGameScene(Engine& engine) { engine.RegisterScene(kGameScene, BuildGameScene); }

void ShowGameScreen(Engine& engine, const InGameSetupData& setup) {
  engine.LoadSceneAsync(kGameScene, LoadSceneMode::Single, [&engine, setup](Scene*) {
    // The loader sets up a scene it changes to; this one is set up here, and the
    // persistent objects are told nothing of it.
    if (GameObject* root = engine.FindRoot(kGameScene)) {
      if (auto* controller = root->GetComponent<GameScreenController>()) controller->SetupData(setup.ToJson());
    }
  });
}

}  // namespace ub
