#pragma once
// The game scene's controller: sets up the shape it is handed, turns the buttons into
// calls on the drawing processor and the data manager, and when the shape is complete
// records it and moves on to the next one.
#include <functional>
#include <string>

#include "core/draw_processor.h"
#include "framework/base_scene_controller.h"
#include "game/in_game_ui_controller.h"
#include "menu/in_game_setup_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class GameScreenController : public BaseSceneController {
 public:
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

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowCoins();
  InGameFooter* footer() const;
  InGameSetupData NextShape() const;
  void ShowDamagedFiles();
  bool hasShape_ = false;
};

}  // namespace ub
