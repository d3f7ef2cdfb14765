/*
 * Passes the game's requests on to the header, footer, settings popup and level-complete overlay,
 * so callers need not know those parts. It keeps no game state of its own here, and a part that is
 * not wired is skipped. The overlay is given its numbers and star points by the two setup calls,
 * then started by ShowGameOver.
 */
#include "game/in_game_ui_controller.h"

namespace ub {

void InGameUIController::Start() {
  // The header owns the settings button, so the click is routed through it to open the popup here.
  if (InGameHeader* h = header.Get()) h->AddSettingClickListener(*this, &InGameUIController::OnSettingClick);
}

void InGameUIController::OnSettingClick() {
  if (InGamePausePopup* popup = gamePause.Get()) popup->OpenPopup();
}

// The second argument has no effect: the number is set at once either way.
void InGameUIController::UpdateCoin(int pCoinNumber, bool /*isForce*/) {
  if (InGameHeader* h = header.Get()) h->UpdateCoinNumber(pCoinNumber);
}

void InGameUIController::SetHintAvailable(bool isAvailable) {
  if (InGameFooter* f = footer.Get()) f->SetHintAvaiable(isAvailable);
}

void InGameUIController::SetRewardVideoAvailable(bool isAvailable) {
  if (InGameFooter* f = footer.Get()) f->SetRewardedVideoAvaiable(isAvailable);
}

void InGameUIController::SetupRewardedVideoState(bool isAvailable) {
  if (InGameFooter* f = footer.Get()) f->SetupRewardedVideoState(isAvailable);
}

void InGameUIController::HideHeaderAndFooter() {
  // Both bars get the same 0.25 s, so they leave together.
  if (InGameHeader* h = header.Get()) h->HideOverTop(0.25f);
  if (InGameFooter* f = footer.Get()) f->HideGroup(0.25f);
}

void InGameUIController::SetupGameOverState(float lastChestPercent, int chestLevel, int coin, int chestCoin,
                                            int randomBonusCoin) {
  if (InGameGameOver* g = gameOver.Get()) g->SetupState(lastChestPercent, chestLevel, coin, chestCoin, randomBonusCoin);
}

void InGameUIController::SetupGameOverShapePoint(const std::vector<RectTransform*>& points) {
  if (InGameGameOver* g = gameOver.Get()) g->SetupStar(points);
}

void InGameUIController::ShowGameOver(float reachPercent, bool isLastShape) {
  if (InGameGameOver* g = gameOver.Get()) g->ShowFinish(reachPercent, isLastShape);
}

void InGameUIController::SetupGameInfo(const std::string& title, int shapeOrder, int nShape, int nCoin,
                                       Color themeColor) {
  // One theme colour goes to both bars, keeping them matched.
  if (InGameHeader* h = header.Get()) h->SetupInfo(title, shapeOrder, nShape, nCoin, themeColor);
  if (InGameFooter* f = footer.Get()) f->SetupThemeColor(themeColor);
}

void InGameUIController::CollectCoin(int curCoin, int nextCoin) {
  if (InGameHeader* h = header.Get()) h->CollectCoin(curCoin, nextCoin);
}

}  // namespace ub
