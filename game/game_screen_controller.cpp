#include "game/game_screen_controller.h"

#include "ads/ads_controller.h"
#include "analytics/analytics_utils.h"
#include "core/pack_resource_loader.h"
#include "menu/menu_setup_data.h"
#include "menu/scene_const.h"
#include "player/data_manager.h"

namespace ub {
void GameScreenController::SetupData(const std::string& jsonData) {
  Log::Error("GameScreen init data: " + jsonData);
  setup = {};
  if (!jsonData.empty()) {
    std::optional<InGameSetupData> read = InGameSetupData::FromJson(jsonData);
    if (read && read->packId != 0 && read->shapeId != 0) setup = *read;
  }
  ShapeData* shape = DataManager::GetShapeData(setup.packId, setup.shapeId);
  if (!shape) {
    ShowDamagedFiles();
    return;
  }
  hasShape_ = true;
  if (GameObject* message = damagedFilesMessage.Get()) message->SetActive(false);
  shapeData = *shape;
  setup = {shapeData.packId, shapeData.shapeId};  // a missing shape falls back to the pack's first
  if (DrawProcessor* processor = drawProcessor.Get()) {
    processor->SetupData(shapeData);
    processor->PlayCreateAnimation(0.01f);
  }
  const PackData* pack = DataManager::GetPackData(setup.packId);
  const int order = pack ? pack->GetShapeOrder(setup.shapeId) : 0;
  isNewShape = !DataManager::IsShapeCompleted(setup.packId, setup.shapeId);
  if (Text* title = levelText.Get(); title && pack)
    title->text = pack->name + "  " + std::to_string(order) + " / " + std::to_string(pack->nShape());
  ShowCoins();
}

void GameScreenController::ShowDamagedFiles() {
  hasShape_ = false;
  Log::Error("GameScreenController: there is no shape to play: the game's files are damaged (the lines above name them)");
  if (GameObject* message = damagedFilesMessage.Get()) message->SetActive(true);
  for (const Ref<Button>& button : {hintButton, undoButton, restartButton, rewardedVideoButton})
    if (Button* b = button.Get()) b->gameObject().SetActive(false);
  if (Text* title = levelText.Get()) title->text.clear();
}

void GameScreenController::Start() {
  if (Button* b = hintButton.Get()) b->OnClick.Add(*this, &GameScreenController::OnHintClick);
  if (Button* b = undoButton.Get()) b->OnClick.Add(*this, &GameScreenController::OnUndoClick);
  if (Button* b = restartButton.Get()) b->OnClick.Add(*this, &GameScreenController::OnResetClick);
  if (Button* b = backToMenuButton.Get()) b->OnClick.Add(*this, &GameScreenController::OnBackToMenuClick);
  if (Button* b = settingBtn.Get()) b->OnClick.Add(*this, &GameScreenController::OnSettingClick);
  if (Button* b = rewardedVideoButton.Get()) b->OnClick.Add(*this, &GameScreenController::OnRewardedVideoPlayClick);
  AdsController::LoadInterstitialAds();
  AdsController::LoadRewardedVideoAds();
  if (DrawProcessor* processor = drawProcessor.Get())
    processor->AddDrawFinishListener(*this, &GameScreenController::OnCompletedShape);
}

// The video button follows the network's availability every frame.
void GameScreenController::Update() {
  if (Button* b = rewardedVideoButton.Get()) b->SetInteractable(AdsController::IsRewardedVideoAvailable());
}

void GameScreenController::OnRewardedVideoPlayClick() {
  if (Button* b = rewardedVideoButton.Get()) b->SetInteractable(false);
  if (!AdsController::IsRewardedVideoAvailable()) return;
  Ref<GameScreenController> self(this);
  AdsController::PlayRewardedVideoAds([self](bool finished) {
    if (!finished) return;
    // Credited even when the screen has gone meanwhile: the player watched for it.
    DataManager::ReceiveRewardedCoin();
    AnalyticsUtils::LogEvent(Event::ShowRewardedVideoNormal);
    AnalyticsUtils::LogRewardedVideo(RewardedVideoType::Normal_Coin);
    if (GameScreenController* me = self.Get()) me->ShowCoins();
  });
}

void GameScreenController::ShowCoins() {
  if (Text* coins = coinText.Get()) coins->text = std::to_string(DataManager::coin());
  if (Button* b = hintButton.Get()) b->SetInteractable(DataManager::hintAvailable());
}

void GameScreenController::OnHintClick() {
  if (!DataManager::hintAvailable() || !DataManager::UseCoinToHint()) return;
  if (DrawProcessor* processor = drawProcessor.Get()) processor->Hint();
  ShowCoins();
}

void GameScreenController::OnUndoClick() {
  if (DrawProcessor* processor = drawProcessor.Get()) processor->Undo();
}

void GameScreenController::OnResetClick() {
  if (DrawProcessor* processor = drawProcessor.Get()) processor->Reset();
}

void GameScreenController::OnCompletedShape() {
  // One save for the experience, the chest and the shape, so a crash keeps all or none.
  DataManager::CompleteShapeWithRewards(setup.packId, setup.shapeId);
  ShowCoins();
  if (changeScene) changeScene(SceneConst::S1_GAME, NextShape().ToJson());
  // Asked after the change has begun, so the ad waits for the next screen.
  AdsController::ShowInterstitialAds();
}

void GameScreenController::OnBackToMenuClick() {
  const MenuSetupData menu{int32_t(MenuType::Menu_Shape), setup.packId};
  if (changeScene) changeScene(SceneConst::S0_MENU, menu.ToJson());
}

void GameScreenController::OnSettingClick() {
  if (InGamePausePopup* popup = gamePause.Get()) popup->OpenPopup();
}

// The next shape of the pack; after the last, the next pack when it is open, else this
// pack again from its start.
InGameSetupData GameScreenController::NextShape() const {
  if (!DataManager::IsLastShapeOfPack(setup.packId, setup.shapeId)) {
    if (const ShapeData* next = DataManager::GetNextShapeOfShape(setup.packId, setup.shapeId))
      return {next->packId, next->shapeId};
  }
  DataManager::RefreshData();
  const MasterData& master = DataManager::Instance()->masterData;
  for (size_t i = 0; i + 1 < master.packDatas.size(); ++i) {
    if (master.packDatas[i].packId != setup.packId) continue;
    // The next pack that can be played; one whose level asset gave nothing is passed over.
    size_t j = i + 1;
    while (j < master.packDatas.size() && !DataManager::Instance()->IsPlayablePack(master.packDatas[j].packId)) ++j;
    if (j == master.packDatas.size()) break;
    const int nextPack = master.packDatas[j].packId;
    const PackState* state = DataManager::GetPackState(nextPack);
    if (state && state->isUnlocked) {
      const ShapeData* first = DataManager::GetFirstUncompletedShape(nextPack);
      if (!first) first = DataManager::GetShapeData(nextPack, 0);
      if (first) return {first->packId, first->shapeId};
    }
    break;
  }
  const PackData* pack = DataManager::GetPackData(setup.packId);
  if (pack && !pack->shapeDatas.empty()) return {pack->packId, pack->shapeDatas.front().shapeId};
  return setup;
}

}  // namespace ub
