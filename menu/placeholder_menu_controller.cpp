/*
 * Wires the menu's three buttons, starts the ads and picks the shape that the play button opens.
 * The choice is made at the moment of the click, so it follows the progress stored by then. The
 * button for other apps is kept in step with availability on each update instead.
 */
#include "menu/placeholder_menu_controller.h"

#include "ads/ads_controller.h"
#include "crosspromo/cross_pr_controller.h"
#include "menu/game_load_manager.h"
#include "menu/scene_const.h"
#include "player/data_manager.h"

namespace ub {

void PlaceholderMenuController::SetupData(const std::string& jsonData) {
  Log::Error("MenuScreen init data: " + jsonData);
  // Text that gives no setup data leaves a default MenuSetupData, so the menu still opens.
  setup = MenuSetupData::FromJson(jsonData).value_or(MenuSetupData{});
}

void PlaceholderMenuController::Start() {
  if (Button* b = playButton.Get()) b->OnClick.Add(*this, &PlaceholderMenuController::OnPlayClick);
  if (Button* b = settingBtn.Get()) b->OnClick.Add(*this, &PlaceholderMenuController::OnSettingClick);
  if (Button* b = moreGameBtn.Get()) b->OnClick.Add(*this, &PlaceholderMenuController::OnMoreGameClicked);
  // The menu brings up the ad network; the banner comes once the ads data allows it.
  AdsController::InitMediation();
  AdsController::AllowLoadBanner();
}

void PlaceholderMenuController::OnPlayClick() {
  GameLoadManager::ChangeSceneStandard(SceneConst::S1_GAME, NextShapeToPlay().ToJson());
}

// Availability can change while the menu is open, so it is asked again each time and not just at
// the start.
void PlaceholderMenuController::Update() {
  if (Button* b = moreGameBtn.Get()) b->SetInteractable(CrossPrController::IsAvailable());
}

void PlaceholderMenuController::OnMoreGameClicked() { CrossPrController::OpenIfAvailable(); }

void PlaceholderMenuController::OnSettingClick() {
  if (openSettings) openSettings();
}

// Goes through the packs in master data order and skips those that are locked or have no state. If
// the first pack is finished and the second is locked, the third is tried next.
InGameSetupData PlaceholderMenuController::NextShapeToPlay() {
  InGameSetupData next;
  const DataManager* manager = DataManager::Instance();
  if (!manager) return next;
  for (const PackData& pack : manager->masterData.packDatas) {
    const PackState* state = DataManager::GetPackState(pack.packId);
    if (!state || !state->isUnlocked) continue;
    if (const ShapeData* shape = DataManager::GetFirstUncompletedShape(pack.packId))
      return {shape->packId, shape->shapeId};
  }
  // Reached when no unlocked pack has a shape left. It uses the pack id that a default
  // InGameSetupData carries, and if no shape is found there the defaults are returned unchanged.
  if (const ShapeData* shape = DataManager::GetShapeData(next.packId, 0)) next = {shape->packId, shape->shapeId};
  return next;
}

}  // namespace ub
