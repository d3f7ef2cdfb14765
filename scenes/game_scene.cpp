#include "scenes/game_scene.h"

#include <string>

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

  DrawingArea drawing = AddDrawingArea(root, {0, kBoardCentreY});

  auto& controller = root.AddComponent<GameScreenController>();
  controller.drawProcessor = &drawing.processor;
  controller.levelText = &AddLabel(root, "LevelText", 44, FontStyle::Bold, {0.5f, 1}, {0, -190}, {680, 64});
  GameObject& coins = PlaceElement(root, "CoinStatus", {1, 1}, {-110, -70}, {160, 60});
  Image& coinIcon = PlaceElement(coins, "CoinIcon", {0, 0.5f}, {24, 0}, {44, 44}).AddComponent<Image>();
  coinIcon.sprite = sprites.Get(SpriteId::Coin);
  coinIcon.color = Color::Bytes(255, 200, 60);
  coinIcon.raycastTarget = false;
  controller.coinText = &AddLabel(coins, "NumberText", 34, FontStyle::Bold, {0, 0.5f}, {100, 0}, {100, 50});
  controller.coinText->alignment = TextAnchor::MiddleLeft;
  const Vec2 bottom{0.5f, 0};
  controller.backToMenuButton = &AddRoundButton(root, "BackToMenuButton", sprites, SpriteId::BoldChevron, bottom, {-270, 130});
  controller.backToMenuButton->gameObject().FindChild("icon")->transform().SetLocalRotation(180);  // points back
  controller.restartButton = &AddRoundButton(root, "RestartButton", sprites, SpriteId::Restart, bottom, {-90, 130});
  controller.hintButton = &AddRoundButton(root, "HintButton", sprites, SpriteId::Bulb, bottom, {90, 130});
  controller.undoButton = &AddRoundButton(root, "UndoButton", sprites, SpriteId::Undo, bottom, {270, 130});
  controller.settingBtn = &AddRoundButton(root, "SettingBtn", sprites, SpriteId::Gear, {0, 1}, {90, -90});
  controller.gamePause = AddSettingsPopup(root);
  controller.changeScene = [&engine](const std::string& sceneName, const std::string& data) {
    // Without the persistent loader (a screen built alone) the next shape loads directly.
    if (GameLoadManager::Instance()) {
      GameLoadManager::ChangeSceneStandard(sceneName, data);
    } else if (sceneName == kGameScene) {
      ShowGameScreen(engine, InGameSetupData::FromJson(data).value_or(InGameSetupData{}));
    }
  };

  Text& damaged = AddLabel(root, "DamagedFilesMessage", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, kBoardCentreY},
                          {600, 400});
  damaged.text = kDamagedFilesText;
  damaged.wrap = true;
  damaged.gameObject().SetActive(false);
  controller.damagedFilesMessage = &damaged.gameObject();

  Text& notice = AddLabel(root, "SaveNotice", 26, FontStyle::Regular, {0.5f, 1}, {0, -240}, {680, 40});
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
