#pragma once
// The menu scene's controller: opens on the pack list or on one pack's shapes, swaps the
// two behind the fog, answers back and swipe, opens the popups and starts the chosen shape.
#include <string>

#include "framework/base_scene_controller.h"
#include "menu/menu_fog.h"
#include "menu/menu_out_ui_controller.h"
#include "menu/menu_packs_controller.h"
#include "menu/menu_setup_data.h"
#include "menu/menu_shapes_controller.h"

namespace ub {

class MenuController : public BaseSceneController {
 public:
  static constexpr float kFogIn = 0.2f;
  static constexpr float kFogOut = 0.15f;

  MenuType curMenu = MenuType::Menu_All;
  Ref<MenuPacksController> menuPacks;
  Ref<MenuShapesController> menuShapes;
  Ref<MenuFog> menuFog;
  Ref<MenuOutUIController> menuUI;

  void SetupData(const std::string& jsonData) override;
  void OnPackSelect(int packId);
  void OnShapeSelect(int packId, int shapeId);
  void OnBackToMenuPack();
  void OnBackPress();
  void OnSwipeBack();
  void OnSettingClick();
  void LoadMenuShapeFirst(const MenuSetupData& data);
  void ShowMenuPackFirst() { curMenu = MenuType::Menu_All; }
  void DoChangeMenuPackToMenuShape();
  void DoChangeMenuShapeToMenuPack();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPanels(bool shapes);
  // Runs the change while the fog covers the screen (at once without a fog).
  void ChangeBehindFog(void (MenuController::*change)());
};

}  // namespace ub
