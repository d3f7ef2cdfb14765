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
  // A shape its pack does not hold, or a pack the player has no state in, could not be
  // recorded truly when completed: such a record plays the default one.
  if (shape && (shape->packId != setup.packId || shape->shapeId != setup.shapeId ||
                !DataManager::GetPackState(setup.packId))) {
    Log::Error("GameScreenController: no shape " + std::to_string(setup.shapeId) + " to play in pack " +
               std::to_string(setup.packId) + "; playing the default one");
    setup = {};
    shape = DataManager::GetShapeData(setup.packId, setup.shapeId);
  }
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
  if (InGameUIController* ui = uiController.Get(); ui && pack) {
    ui->SetupGameInfo(pack->name, order, pack->nShape(), DataManager::coin(),
                      PackResourceLoader::GetPackColor(setup.packId));
    ui->SetRewardVideoAvailable(AdsController::IsRewardedVideoAvailable());
  }
  if (InGameFooter* f = footer()) f->SetHintPrice(DataManager::hintCost());
  ShowCoins();
}

void GameScreenController::ShowDamagedFiles() {
  hasShape_ = false;
  Log::Error("GameScreenController: there is no shape to play: the game's files are damaged (the lines above name them)");
  if (GameObject* message = damagedFilesMessage.Get()) message->SetActive(true);
  if (InGameFooter* f = footer()) {
    for (const Ref<Button>& button : {f->hintButton, f->undoButton, f->restartButton, f->rewardedVideoButton})
      if (Button* b = button.Get()) b->gameObject().SetActive(false);
  }
  if (InGameUIController* ui = uiController.Get())
    if (InGameHeader* h = ui->header.Get())
      if (Text* title = h->levelText.Get()) title->text.clear();
}

void GameScreenController::Start() {
  if (InGameUIController* ui = uiController.Get()) {
    ui->AddHintClickListener(*this, &GameScreenController::OnHintClick);
    ui->AddUndoClickListener(*this, &GameScreenController::OnUndoClick);
    ui->AddRestartClickListener(*this, &GameScreenController::OnResetClick);
    ui->AddBackClickListener(*this, &GameScreenController::OnBackToMenuClick);
    ui->AddRewardedVideoClickListener(*this, &GameScreenController::OnRewardedVideoPlayClick);
  }
  AdsController::LoadInterstitialAds();
  AdsController::LoadRewardedVideoAds();
  if (DrawProcessor* processor = drawProcessor.Get())
    processor->AddDrawFinishListener(*this, &GameScreenController::OnCompletedShape);
}

InGameFooter* GameScreenController::footer() const {
  InGameUIController* ui = uiController.Get();
  return ui ? ui->footer.Get() : nullptr;
}

// Once the last edge is drawn the footer answers no more, so nothing can leave the
// screen before the completion is recorded.
void GameScreenController::Update() {
  DrawProcessor* processor = drawProcessor.Get();
  InGameFooter* f = footer();
  if (processor && f && processor->drawState == DrawState::Finished && !f->isInputStopped()) f->StopInput();
}

void GameScreenController::OnRewardedVideoPlayClick() {
  if (InGameUIController* ui = uiController.Get()) ui->SetRewardVideoAvailable(false);
  if (!AdsController::IsRewardedVideoAvailable()) return;
  Ref<GameScreenController> self(this);
  AdsController::PlayRewardedVideoAds([self](bool finished) {
    if (!finished) return;
    // Credited even when the screen has gone meanwhile: the player watched for it.
    const int before = DataManager::coin();
    DataManager::ReceiveRewardedCoin();
    AnalyticsUtils::LogEvent(Event::ShowRewardedVideoNormal);
    AnalyticsUtils::LogRewardedVideo(RewardedVideoType::Normal_Coin);
    if (GameScreenController* me = self.Get()) {
      if (InGameUIController* ui = me->uiController.Get()) {
        ui->CollectCoin(before, DataManager::coin());
        ui->SetRewardVideoAvailable(AdsController::IsRewardedVideoAvailable());
      }
    }
  });
}

void GameScreenController::ShowCoins() {
  if (InGameUIController* ui = uiController.Get()) {
    ui->UpdateCoin(DataManager::coin(), true);
    ui->SetHintAvailable(DataManager::hintAvailable());
  }
}

void GameScreenController::OnHintClick() {
  DrawProcessor* processor = drawProcessor.Get();
  // Paid only when the processor will take it: not while hinted steps fill, nor after
  // the shape is done.
  if (!processor || !processor->IsHintAccepted()) return;
  if (!DataManager::hintAvailable() || !DataManager::UseCoinToHint()) return;
  AnalyticsUtils::LogEvent(Event::UseHint);
  processor->Hint();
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
  const DrawProcessor* processor = drawProcessor.Get();
  DataManager::CompleteShapeWithRewards(setup.packId, setup.shapeId,
                                        processor ? processor->dotChain : std::vector<int>{});
  ShowCoins();
  if (changeScene) changeScene(SceneConst::S1_GAME, NextShape().ToJson());
  // Asked after the change has begun, so the ad waits for the next screen.
  AdsController::ShowInterstitialAds();
}

void GameScreenController::OnBackToMenuClick() {
  const MenuSetupData menu{int32_t(MenuType::Menu_Shape), setup.packId};
  if (changeScene) changeScene(SceneConst::S0_MENU, menu.ToJson());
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
