/*
 * Builds the menu scene: the pack list and the shape grid share the area above the banner, while
 * the fog and the popups go on the root. MenuController is given both panels, the fog and the
 * popups' UI controller. The grid starts switched off, so the pack list is what shows first.
 */
#include "scenes/menu_scene.h"

#include "ads/banner_space.h"
#include "menu/menu_controller.h"
#include "menu/scene_const.h"
#include "player/data_manager.h"
#include "scenes/game_scene.h"
#include "scenes/menu_parts.h"
#include "scenes/settings_popup.h"
#include "scenes/ui_parts.h"

namespace ub {

void BuildMenuScene(Scene& scene) {
  GameObject& root = AddScreenRoot(scene, SceneConst::S0_MENU);
  // What the menu draws sits above the banner while one shows.
  GameObject& content = root.AddChild("SafeArea");
  content.rectTransform()->Stretch();
  content.AddComponent<BannerSpace>();

  auto& controller = root.AddComponent<MenuController>();
  MenuPacksController& packs = AddPackListPanel(content);
  controller.menuPacks = packs;
  MenuShapesController& shapes = AddShapeGridPanel(content);
  shapes.gameObject().SetActive(false);
  controller.menuShapes = shapes;
  // Files that give nothing to play: say so over the empty list.
  if (!DataManager::GetShapeData(InGameSetupData{}.packId, 0)) {
    Text& damaged = AddLabel(content, "DamagedFilesMessage", 38, FontStyle::Regular, {0.5f, 0.5f}, {0, 0}, {600, 400});
    damaged.text = kDamagedFilesText;
    damaged.wrap = true;
  }
  controller.menuFog = AddMenuFog(root);

  auto& ui = root.AddComponent<MenuOutUIController>();
  ui.pausePopup = AddSettingsPopup(root);
  ui.exitPopup = AddExitPopup(root);
  controller.menuUI = ui;
}

void RegisterMenuScene(Engine& engine) { engine.RegisterScene(SceneConst::S0_MENU, BuildMenuScene); }

}  // namespace ub
