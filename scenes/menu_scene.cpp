#include "scenes/menu_scene.h"

#include "player/data_manager.h"
#include "scenes/game_scene.h"

#include "framework/bubble_scale.h"
#include "framework/floating_sin.h"
#include "menu/placeholder_menu_controller.h"
#include "menu/scene_const.h"
#include "scenes/settings_popup.h"
#include "scenes/ui_parts.h"

namespace ub {
namespace {
constexpr Color kPlayColor{0.27f, 0.62f, 0.55f, 1};
}  // namespace

void BuildMenuScene(Scene& scene) {
  SpriteLibrary& sprites = scene.engine().sprites();
  GameObject& root = AddScreenRoot(scene, SceneConst::S0_MENU);

  Text& title = AddLabel(root, "TitleText", 96, FontStyle::Bold, {0.5f, 0.5f}, {0, 260}, {680, 130});
  title.text = "Unbroken";
  // The title drifts a little, as if floating.
  UIWaveMove& drift = root.AddComponent<UIWaveMove>();
  drift.target = title.gameObject();
  drift.y0 = 260;
  drift.amplitude = 8;
  drift.frequency = 0.25f;

  auto& controller = root.AddComponent<PlaceholderMenuController>();
  Button& play = AddLabelButton(root, "PlayButton", sprites, "Play", {0, -60}, {360, 120}, kPlayColor);
  BubbleScale& pulse = play.gameObject().AddComponent<BubbleScale>();  // asks, calmly, to be pressed
  pulse.playOnStart = true;
  pulse.pScale = 1.06f;
  pulse.delay = 1.5f;
  controller.playButton = play;
  // Files that give nothing to play: say so where Play would be, rather than open an empty game.
  if (!DataManager::GetShapeData(InGameSetupData{}.packId, 0)) {
    play.gameObject().SetActive(false);
    Text& damaged = AddLabel(root, "DamagedFilesMessage", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, -60}, {600, 400});
    damaged.text = kDamagedFilesText;
    damaged.wrap = true;
  }
  controller.settingBtn = AddRoundButton(root, "SettingBtn", sprites, SpriteId::Gear, {1, 1}, {-90, -90});
  controller.moreGameBtn = AddRoundButton(root, "MoreGameBtn", sprites, SpriteId::Star, {0, 1}, {90, -90});

  InGamePausePopup& popup = AddSettingsPopup(root);
  Ref<InGamePausePopup> popupRef = popup;
  controller.openSettings = [popupRef] {
    if (InGamePausePopup* p = popupRef.Get()) p->OpenPopup();
  };
}

void RegisterMenuScene(Engine& engine) { engine.RegisterScene(SceneConst::S0_MENU, BuildMenuScene); }

}  // namespace ub
