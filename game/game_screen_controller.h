#pragma once
// The game scene's controller: sets up the shape it is handed, turns the buttons into
// calls on the drawing processor and the data manager, and when the shape is complete
// records it and moves on to the next one.
#include <functional>
#include <string>

#include "core/draw_processor.h"
#include "framework/base_scene_controller.h"
#include "game/in_game_pause_popup.h"
#include "menu/in_game_setup_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class GameScreenController : public BaseSceneController {
 public:
  Ref<DrawProcessor> drawProcessor;
  Ref<Button> hintButton;
  Ref<Button> undoButton;
  Ref<Button> restartButton;
  Ref<Button> rewardedVideoButton;  // free coins for a rewarded video
  Ref<Text> levelText;
  Ref<Text> coinText;
  // Shown instead of the board when the shipped files give nothing to play.
  Ref<GameObject> damagedFilesMessage;
  Ref<Button> settingBtn;
  Ref<Button> backToMenuButton;
  Ref<InGamePausePopup> gamePause;
  // Changes to a scene with its setup string; the scene sets it.
  std::function<void(const std::string& sceneName, const std::string& data)> changeScene;

  ShapeData shapeData;
  bool isNewShape = false;
  InGameSetupData setup;

  // The setup record as JSON text; empty, unreadable or zero ids play pack 1, shape 101.
  void SetupData(const std::string& jsonData) override;
  bool hasShape() const { return hasShape_; }
  void OnHintClick();
  void OnUndoClick();
  void OnResetClick();
  void OnRewardedVideoPlayClick();
  void OnCompletedShape();
  void OnBackToMenuClick();
  void OnSettingClick();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowCoins();
  InGameSetupData NextShape() const;
  void ShowDamagedFiles();
  bool hasShape_ = false;
};

}  // namespace ub
