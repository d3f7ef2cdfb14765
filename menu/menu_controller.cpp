/*
 * Keeps curMenu and the two panels in step while the player moves between packs and shapes. A
 * selection first fills the shape list, then the panels are swapped through the fog, and curMenu
 * decides what a back press means. Choosing a shape leaves the scene with the choice packed as
 * JSON. Popups and panels are looked up at each use, so an unwired one is skipped.
 */
#include "menu/menu_controller.h"

#include "ads/ads_controller.h"
#include "analytics/analytics_utils.h"
#include "framework/back_press_event.h"
#include "menu/game_load_manager.h"
#include "menu/in_game_setup_data.h"
#include "menu/scene_const.h"

namespace ub {

void MenuController::SetupData(const std::string& jsonData) {
  Log::Error("MenuScreen init data: " + jsonData);
  curMenu = MenuType::Menu_All;
  if (jsonData.empty()) return;
  const std::optional<MenuSetupData> data = MenuSetupData::FromJson(jsonData);
  // Unreadable data and menuType 0 both end here, with curMenu already set to the pack list.
  if (!data || data->menuType == 0) return;
  LoadMenuShapeFirst(*data);
}

void MenuController::LoadMenuShapeFirst(const MenuSetupData& data) {
  // A pack the player has no state in has no shape list to show: the pack list instead.
  MenuShapesController* shapes = menuShapes.Get();
  // SetupPack fills the list before its panel is shown, and its refusal leaves the panels
  // untouched.
  if (!shapes || !shapes->SetupPack(data.selectedPackId)) {
    Log::Error("MenuController: no shape list for pack " + std::to_string(data.selectedPackId));
    ShowMenuPackFirst();
    return;
  }
  curMenu = MenuType::Menu_Shape;
  ShowPanels(true);
}

void MenuController::Start() {
  if (MenuPacksController* packs = menuPacks.Get()) {
    packs->AddPackSelectListener(*this, &MenuController::OnPackSelect);
    packs->AddSettingClick(*this, &MenuController::OnSettingClick);
  }
  if (MenuShapesController* shapes = menuShapes.Get()) {
    shapes->AddBackToAllListener(*this, &MenuController::OnBackToMenuPack);
    shapes->AddShapeSelectListener(*this, &MenuController::OnShapeSelect);
    shapes->AddSettingClick(*this, &MenuController::OnSettingClick);
  }
  // These two registrations are undone in OnDestroy with the same object and method pairs; keep
  // both sides matched.
  if (BackPressEvent* back = BackPressEvent::Instance()) {
    back->AddSwallowBackPressListener(*this, &MenuController::OnBackPress);
    back->AddSwallowSwipeBackListener(*this, &MenuController::OnSwipeBack);
  }
  AnalyticsUtils::LogScreen(Screen::Menu);
  AdsController::InitMediation();
  // The banner comes once the ads data allows it.
  AdsController::AllowLoadBanner();
}

void MenuController::OnDestroy() {
  if (BackPressEvent* back = BackPressEvent::Instance()) {
    back->RemoveSwallowBackPressListener(*this, &MenuController::OnBackPress);
    back->RemoveSwallowSwipeBackListener(*this, &MenuController::OnSwipeBack);
  }
}

void MenuController::ShowPanels(bool shapes) {
  if (MenuPacksController* packs = menuPacks.Get()) packs->gameObject().SetActive(!shapes);
  if (MenuShapesController* list = menuShapes.Get()) list->gameObject().SetActive(shapes);
}

void MenuController::OnPackSelect(int packId) {
  MenuShapesController* shapes = menuShapes.Get();
  if (!shapes) return;
  // The list is filled while the fog rises; a pack without a list stays on the pack list.
  if (!shapes->SetupPack(packId)) return;
  ChangeBehindFog(&MenuController::DoChangeMenuPackToMenuShape);
}

void MenuController::ChangeBehindFog(void (MenuController::*change)()) {
  // The fog may finish after this controller is destroyed, so the callback holds a Ref and does
  // nothing once it is empty.
  Ref<MenuController> self(this);
  auto swap = [self, change] {
    if (MenuController* me = self.Get()) (me->*change)();
  };
  // The swap runs after the 0.2 s rise; without a fog it runs before this method returns.
  if (MenuFog* fog = menuFog.Get()) fog->Fade(swap, kFogIn, kFogOut);
  else swap();
}

void MenuController::DoChangeMenuPackToMenuShape() {
  curMenu = MenuType::Menu_Shape;
  ShowPanels(true);
}

void MenuController::OnBackToMenuPack() { ChangeBehindFog(&MenuController::DoChangeMenuShapeToMenuPack); }

void MenuController::DoChangeMenuShapeToMenuPack() {
  curMenu = MenuType::Menu_All;
  ShowPanels(false);
}

void MenuController::OnBackPress() {
  if (curMenu == MenuType::Menu_All) {
    if (MenuOutUIController* ui = menuUI.Get()) {
      if (MenuExitPopup* popup = ui->exitPopup.Get()) popup->OpenPopup();
    }
    return;
  }
  OnBackToMenuPack();
  // Set at once, not when the fog has covered the screen: a second back during the 0.2 s rise then
  // opens the exit popup instead of starting another fade.
  curMenu = MenuType::Menu_All;
}

void MenuController::OnSwipeBack() {
  // A swipe only leads from the shapes to the packs; on the pack list it is ignored and cannot
  // open the exit popup.
  if (curMenu == MenuType::Menu_Shape) OnBackPress();
}

void MenuController::OnSettingClick() {
  if (MenuOutUIController* ui = menuUI.Get()) {
    if (BasePopup* popup = ui->pausePopup.Get()) popup->OpenPopup();
  }
}

void MenuController::OnShapeSelect(int packId, int shapeId) {
  // Pack 2 and shape 205, for example, travel as the members packId 2 and shapeId 205.
  GameLoadManager::ChangeSceneStandard(SceneConst::S1_GAME, InGameSetupData{packId, shapeId}.ToJson());
}

}  // namespace ub
