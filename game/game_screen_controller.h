#pragma once
// The game scene's controller: sets up the shape it is handed, runs the first-time
// tutorial, turns the buttons into calls on the drawing processor, the data manager and
// the ads, and when the shape is complete records it, plays the level-complete sequence
// and then moves on to the next shape of the pack, or back to the menu after its last.
#include <functional>
#include <string>

#include "core/draw_processor.h"
#include "framework/base_scene_controller.h"
#include "game/in_game_ui_controller.h"
#include "menu/in_game_setup_data.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "player/shape_completion.h"

namespace ub {

class GameScreenController : public BaseSceneController {
 public:
  static inline const std::string TUTORIAL_KEY = "TUTORIAL_KEY";
  static constexpr float TUTORIAL_DELAY = 0.5f;

  Ref<InGameUIController> uiController;
  Ref<DrawProcessor> drawProcessor;
  // Shown instead of the board when the shipped files give nothing to play.
  Ref<GameObject> damagedFilesMessage;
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
  // The device back: to the menu as the footer's back button, while that button would answer.
  void OnDeviceBack();
  void OnGameOverClosed();
  void OnReceiveChestCoin(int nCoin, int multi);
  void OnReceiveRandomCoin(int nCoin);

  // The "TUTORIAL_KEY" entry is 0 or absent; setting false stores 1 at once.
  bool IsFirstTime() const;
  void SetIsFirstTime(bool value);
  bool isCompletionRecorded() const { return recorded_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCoins();
  InGameFooter* footer() const;
  void ShowDamagedFiles();
  void RecordCompletion();
  Routine Tutorial();
  bool hasShape_ = false;
  bool recorded_ = false;
  bool sequenceStarted_ = false;
  ShapeCompletion completion_;
};

}  // namespace ub
