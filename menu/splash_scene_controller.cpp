/*
 * Start hands the wait to a routine, so frames keep running during the pause, and the scene change
 * is its last step.
 */
#include "menu/splash_scene_controller.h"

#include "menu/game_load_manager.h"
#include "menu/scene_const.h"

namespace ub {

void SplashSceneController::Start() { StartRoutine(OpenMenu()); }

Routine SplashSceneController::OpenMenu() {
  co_await NextFrame();
  co_await WaitSeconds{double(kSplashSeconds)};
  GameLoadManager::ChangeSceneStandard(SceneConst::S0_MENU, "");
}

}  // namespace ub
