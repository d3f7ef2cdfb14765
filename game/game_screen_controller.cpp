#include "game/game_screen_controller.h"

#include "ads/ads_controller.h"
#include "analytics/analytics_utils.h"
#include "core/complex_line_shape.h"
#include "core/pack_resource_loader.h"
#include "framework/back_press_event.h"
#include "menu/menu_setup_data.h"
#include "menu/scene_const.h"
#include "platform/tween.h"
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
  AnalyticsUtils::LogLevel(setup.packId, setup.shapeId);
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
    ui->AddGameOverClosedListener(*this, &GameScreenController::OnGameOverClosed);
    ui->AddReceiveChestCoinListener(*this, &GameScreenController::OnReceiveChestCoin);
    ui->AddReceiveRandomCoinListener(*this, &GameScreenController::OnReceiveRandomCoin);
  }
  if (DrawProcessor* processor = drawProcessor.Get())
    processor->AddDrawFinishListener(*this, &GameScreenController::OnCompletedShape);
  // Popups opened later register after this and take the back first.
  if (BackPressEvent* back = BackPressEvent::Instance()) back->AddSwallowBackPressListener(*this, &GameScreenController::OnDeviceBack);
  AnalyticsUtils::LogScreen(Screen::MainGame);
  AnalyticsUtils::LogEvent(Event::Play);
  AdsController::LoadInterstitialAds();
  AdsController::LoadRewardedVideoAds();
  if (!hasShape_) return;
  if (IsFirstTime()) {
    Log::Error("Do tutorial");
    StartRoutine(Tutorial());
    // Shown on one game screen only, even if the player leaves it at once.
    SetIsFirstTime(false);
  } else {
    Log::Error("Not first time");
  }
}

bool GameScreenController::IsFirstTime() const { return engine().store().GetInt(TUTORIAL_KEY, 0) == 0; }

void GameScreenController::SetIsFirstTime(bool value) {
  if (value) return;
  engine().store().SetInt(TUTORIAL_KEY, 1);
  engine().store().Save();
}

Routine GameScreenController::Tutorial() {
  co_await NextFrame{};
  co_await WaitSeconds{double(TUTORIAL_DELAY)};
  // A player who has already begun a stroke needs no hand, and must not lose the stroke.
  DrawProcessor* processor = drawProcessor.Get();
  if (processor && processor->drawState == DrawState::WaitFirstStep) processor->HintTutorial();
}

InGameFooter* GameScreenController::footer() const {
  InGameUIController* ui = uiController.Get();
  return ui ? ui->footer.Get() : nullptr;
}

// Once the last edge is drawn the completion is saved and the footer answers no more: the
// burst that follows must not be a second in which the shape can be left unrecorded.
void GameScreenController::Update() {
  DrawProcessor* processor = drawProcessor.Get();
  if (!processor || processor->drawState != DrawState::Finished) return;
  RecordCompletion();
  if (InGameFooter* f = footer(); f && !f->isInputStopped()) f->StopInput();
}

// A finished shape whose scene goes before it was seen finished is recorded all the same.
void GameScreenController::OnDestroy() {
  DrawProcessor* processor = drawProcessor.Get();
  if (processor && processor->drawState == DrawState::Finished) RecordCompletion();
  if (BackPressEvent* back = BackPressEvent::Instance()) back->RemoveSwallowBackPressListener(*this, &GameScreenController::OnDeviceBack);
}

// One save for the experience, the chest and the shape, so a crash keeps all or none.
void GameScreenController::RecordCompletion() {
  if (recorded_ || !hasShape_) return;
  recorded_ = true;
  // The stroke goes with the completion, so the backend can check the score it counts.
  const DrawProcessor* processor = drawProcessor.Get();
  completion_ = DataManager::CompleteShapeWithRewards(setup.packId, setup.shapeId,
                                                      processor ? processor->dotChain : std::vector<int>{});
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
        // The coins may pay for a hint now: the button says so at once.
        ui->SetHintAvailable(DataManager::hintAvailable());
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

// The burst has ended: the level-complete sequence plays from the values before the
// completion, which is already saved.
void GameScreenController::OnCompletedShape() {
  RecordCompletion();
  if (sequenceStarted_ || !recorded_) return;
  sequenceStarted_ = true;
  const ShapeCompletion& done = completion_;
  const bool isLastShape = DataManager::IsLastShapeOfPack(setup.packId, setup.shapeId) && done.isNewShape;
  InGameUIController* ui = uiController.Get();
  if (!ui) return;
  ui->HideHeaderAndFooter();
  ui->SetupGameOverState(done.prevPercent(), done.chestLevel, done.coin, done.chestCoin, DataManager::randomBonusCoin());
  DrawProcessor* processor = drawProcessor.Get();
  if (processor) {
    ui->SetupGameOverShapePoint(processor->allDots());
    // The board's frame eases smaller, making room for the panels.
    if (ComplexLineShape* board = processor->shape.Get()) {
      Transform& frame = board->transform().parent() ? *board->transform().parent() : board->transform();
      DoScale(frame, 0.68f, 0.35f).SetEase(Ease::InOutSine);
    }
  }
  ui->ShowGameOver(done.percent(), isLastShape);
}

// The chest's own coins were paid with the completion; a doubled claim adds one more share.
void GameScreenController::OnReceiveChestCoin(int nCoin, int multi) {
  if (multi - 1 > 0) DataManager::ReceiveChestCoin(nCoin * (multi - 1));
}

void GameScreenController::OnReceiveRandomCoin(int nCoin) { DataManager::ReceiveRandomCoin(nCoin); }

void GameScreenController::OnGameOverClosed() {
  const ShapeData* next = DataManager::IsLastShapeOfPack(setup.packId, setup.shapeId)
                              ? nullptr
                              : DataManager::GetNextShapeOfShape(setup.packId, setup.shapeId);
  if (next) {
    if (changeScene) changeScene(SceneConst::S1_GAME, InGameSetupData{next->packId, next->shapeId}.ToJson());
    return;
  }
  Log::Error("Not exist shape after shape " + std::to_string(setup.shapeId));
  const MenuSetupData menu{int32_t(MenuType::Menu_All), 0};
  if (changeScene) changeScene(SceneConst::S0_MENU, menu.ToJson());
}

void GameScreenController::OnDeviceBack() {
  // Finished: the completion burst and the level-complete panel lead on.
  const DrawProcessor* processor = drawProcessor.Get();
  if (processor && processor->drawState == DrawState::Finished) return;
  if (const InGameFooter* f = footer(); f && f->isInputStopped()) return;
  OnBackToMenuClick();
}

void GameScreenController::OnBackToMenuClick() {
  const MenuSetupData menu{int32_t(MenuType::Menu_Shape), setup.packId};
  if (changeScene) changeScene(SceneConst::S0_MENU, menu.ToJson());
}

}  // namespace ub
