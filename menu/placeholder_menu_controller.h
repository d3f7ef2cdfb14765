#pragma once
// The menu scene's controller until the pack and shape menus exist: the play button opens
// the next shape to play, the settings button the settings popup.
#include <functional>

#include "framework/base_scene_controller.h"
#include "menu/in_game_setup_data.h"
#include "menu/menu_setup_data.h"
#include "platform/ui.h"

namespace ub {

class PlaceholderMenuController : public BaseSceneController {
 public:
  Ref<Button> playButton;
  Ref<Button> settingBtn;
  Ref<Button> moreGameBtn;  // the maker's other apps; usable while there is one to show
  std::function<void()> openSettings;  // the scene wires its settings popup here
  MenuSetupData setup;

  void SetupData(const std::string& jsonData) override;
  void OnPlayClick();
  void OnSettingClick();
  void OnMoreGameClicked();
  // The first shape not yet completed of the first pack that has one, else pack 1's first.
  static InGameSetupData NextShapeToPlay();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace ub
