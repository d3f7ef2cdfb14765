#include "scenes/game_scene.h"

#include <string>

#include "ads/banner_space.h"
#include "game/game_screen_controller.h"
#include "game/save_notice.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/screen_background.h"
#include "scenes/drawing_area.h"

namespace ub {
namespace {

constexpr Color kNearWhite{0.95f, 0.96f, 0.98f, 1};
constexpr Color kBottom{0.06f, 0.07f, 0.13f, 1};  // about 20 % brightness
constexpr Color kTop{0.17f, 0.20f, 0.34f, 1};
constexpr float kButtonSize = 120;
constexpr float kBoardCentreY = 40;  // a little above the middle, clear of the buttons

GameObject& Place(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  RectTransform& rt = *object.rectTransform();
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return object;
}

Text& AddText(GameObject& parent, const std::string& name, float size, FontStyle style, Vec2 anchor, Vec2 position,
              Vec2 box) {
  Text& text = Place(parent, name, anchor, position, box).AddComponent<Text>();
  text.fontSize = size;
  text.fontStyle = style;
  text.color = kNearWhite;
  text.wrap = false;
  return text;
}

Button& AddRoundButton(GameObject& parent, const std::string& name, SpriteLibrary& sprites, SpriteId icon,
                       Vec2 position) {
  GameObject& object = Place(parent, name, {0.5f, 0}, position, {kButtonSize, kButtonSize});
  Image& disc = object.AddComponent<Image>();
  disc.sprite = sprites.Get(SpriteId::Circle);
  disc.color = Color{1, 1, 1, 0.16f};
  GameObject& glyph = Place(object, "icon", {0.5f, 0.5f}, {0, 0}, {kButtonSize * 0.55f, kButtonSize * 0.55f});
  Image& picture = glyph.AddComponent<Image>();
  picture.sprite = sprites.Get(icon);
  picture.color = kNearWhite;
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  Button& button = object.AddComponent<Button>();
  button.extraGraphics.push_back(&picture);
  return button;
}

}  // namespace

void BuildGameScene(Scene& scene) {
  Engine& engine = scene.engine();
  SpriteLibrary& sprites = engine.sprites();

  GameObject& root = engine.CreateUIObject(kGameScene, &scene);
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>().referenceResolution = {720, 1280};
  AddScreenBackground(root, kTop, kBottom);
  // What the screen draws sits above the banner while one shows.
  GameObject& content = root.AddChild("SafeArea");
  content.rectTransform()->Stretch();
  content.AddComponent<BannerSpace>();

  DrawingArea drawing = AddDrawingArea(content, {0, kBoardCentreY});

  auto& controller = root.AddComponent<GameScreenController>();
  controller.drawProcessor = &drawing.processor;
  controller.levelText = &AddText(content, "LevelText", 44, FontStyle::Bold, {0.5f, 1}, {0, -170}, {680, 64});
  GameObject& coins = Place(content, "CoinStatus", {1, 1}, {-110, -70}, {160, 60});
  Image& coinIcon = Place(coins, "CoinIcon", {0, 0.5f}, {24, 0}, {44, 44}).AddComponent<Image>();
  coinIcon.sprite = sprites.Get(SpriteId::Coin);
  coinIcon.color = Color::Bytes(255, 200, 60);
  coinIcon.raycastTarget = false;
  controller.coinText = &AddText(coins, "NumberText", 34, FontStyle::Bold, {0, 0.5f}, {100, 0}, {100, 50});
  controller.coinText->alignment = TextAnchor::MiddleLeft;
  controller.restartButton = &AddRoundButton(content, "RestartButton", sprites, SpriteId::Restart, {-255, 130});
  controller.rewardedVideoButton =
      &AddRoundButton(content, "RewardedVideoButton", sprites, SpriteId::Video, {-85, 130});
  controller.hintButton = &AddRoundButton(content, "HintButton", sprites, SpriteId::Bulb, {85, 130});
  controller.undoButton = &AddRoundButton(content, "UndoButton", sprites, SpriteId::Undo, {255, 130});
  controller.changeScene = [&engine](const InGameSetupData& next) { ShowGameScreen(engine, next); };

  Text& damaged = AddText(content, "DamagedFilesMessage", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, kBoardCentreY},
                          {600, 400});
  damaged.text = kDamagedFilesText;
  damaged.wrap = true;
  damaged.gameObject().SetActive(false);
  controller.damagedFilesMessage = &damaged.gameObject();

  Text& notice = AddText(content, "SaveNotice", 26, FontStyle::Regular, {0.5f, 1}, {0, -240}, {680, 40});
  notice.text = SaveNotice::kText;
  notice.color = Color::Bytes(255, 200, 120);
  notice.gameObject().SetActive(false);
  root.AddComponent<SaveNotice>().notice = &notice.gameObject();
}

void RegisterGameScene(Engine& engine) { engine.RegisterScene(kGameScene, BuildGameScene); }

void ShowGameScreen(Engine& engine, const InGameSetupData& setup) {
  engine.LoadSceneAsync(kGameScene, LoadSceneMode::Single, [&engine, setup](Scene*) {
    if (GameObject* root = engine.FindRoot(kGameScene)) {
      if (auto* controller = root->GetComponent<GameScreenController>()) controller->SetupData(setup.ToJson());
    }
  });
}

}  // namespace ub
