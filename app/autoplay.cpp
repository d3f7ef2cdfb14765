#include "app/autoplay.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/pointer_player.h"
#include "app/scene_query.h"
#include "core/complex_line_shape.h"
#include "core/draw_processor.h"
#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/render/surface_renderer.h"
#include "game/game_screen_controller.h"
#include "menu/game_load_manager.h"
#include "menu/placeholder_menu_controller.h"
#include "menu/scene_const.h"
#include "scenes/game_scene.h"
#include "services/ad_network_views.h"

namespace ub {
namespace {

constexpr int kSettleFrames = 75;  // the board's entrance bounce takes a second

// From the start to the menu, and the menu's play button pressed as a player would, once
// the menu is fully shown. False when no menu came within `frames`.
bool PressPlayOnMenu(Engine& engine, PointerPlayer& player, int frames) {
  for (int i = 0; i < frames; ++i) {
    player.Frames(1);
    GameObject* menu = engine.FindRoot(SceneConst::S0_MENU);
    const GameLoadManager* loader = GameLoadManager::Instance();
    if (!menu || !loader || loader->isChangingScene()) continue;
    auto* controller = menu->GetComponent<PlaceholderMenuController>();
    if (!controller || !controller->playButton) continue;
    player.Tap(PointerPlayer::Centre(controller->playButton->rectTransform()));
    return true;
  }
  return false;
}

// The controller of a new game screen whose board is built, after at most `frames`. The
// previous one is known by its handle: a new controller may sit at the freed one's address.
GameScreenController* WaitForScreen(Engine& engine, PointerPlayer& player, const Ref<GameScreenController>& previous,
                                    int frames) {
  for (int i = 0; i < frames; ++i) {
    player.Frames(1);
    GameObject* root = engine.FindRoot(kGameScene);
    auto* controller = root ? root->GetComponent<GameScreenController>() : nullptr;
    if (controller && previous.Get() != controller && controller->drawProcessor) return controller;
    // After a pack's last shape the menu comes, and its play button goes on.
    if (!root && engine.FindRoot(SceneConst::S0_MENU)) PressPlayOnMenu(engine, player, frames - i);
  }
  return nullptr;
}

// An ad over the screen is closed as a player closes it, by its close button.
void CloseShownAd(Engine& engine, PointerPlayer& player) {
  std::string why;
  if (std::optional<ShownObject> close = SceneQuery(engine).Find({kAdCloseButton}, why)) {
    player.Tap(close->centreScreen);
    player.Frames(10);
  }
}

// Through the level-complete sequence as a player in a hurry: no video, the plain way on
// each time (continue, no thanks, claim), until the next screen comes. False when none
// came within `frames`.
bool PassLevelComplete(Engine& engine, PointerPlayer& player, const Ref<GameScreenController>& screen, int frames) {
  for (int i = 0; i < frames; i += 10) {
    player.Frames(10);
    if (!screen.Get() || (GameLoadManager::Instance() && GameLoadManager::Instance()->isChangingScene())) return true;
    CloseShownAd(engine, player);
    SceneQuery query(engine);
    std::string why;
    for (const char* name : {"PlayBtn", "NothanksBtn", "ClaimBtn", "ClaimTextBtn"}) {
      std::optional<ShownObject> button = query.Find({name}, why);
      if (!button) continue;
      player.Frames(15);  // the button has popped in
      player.Tap(button->centreScreen);
      break;
    }
  }
  return false;
}

}  // namespace

int RunAutoplay(Engine& engine, HeadlessDevice& device, SurfaceRenderer& renderer, int shapes,
                const std::filesystem::path& screenshotDir, const std::function<void()>& beforeFrame) {
  PointerPlayer player(engine, device, beforeFrame);
  // Drawing every frame in software is slow; only the frames kept as pictures are drawn.
  device.SetRenderer(nullptr);
  if (!PressPlayOnMenu(engine, player, 600)) {
    std::fprintf(stderr, "unbroken: autoplay: the menu's play button was not shown\n");
    return 1;
  }
  Ref<GameScreenController> previous;
  for (int n = 0; n < shapes; ++n) {
    GameScreenController* screen = WaitForScreen(engine, player, previous, 600);
    if (!screen) {
      std::fprintf(stderr, "unbroken: autoplay: no game screen for shape %d\n", n + 1);
      return 1;
    }
    previous = screen;
    player.Frames(kSettleFrames);
    CloseShownAd(engine, player);
    DrawProcessor& processor = *screen->drawProcessor;
    ComplexLineShape& board = *processor.shape;
    const int shapeId = processor.shapeData.shapeId;

    InGameFooter* footer = screen->uiController ? screen->uiController->footer.Get() : nullptr;
    if (n == 1 && footer && footer->hintButton) {  // a hint: the hand shows the way, then the finger follows
      player.Tap(PointerPlayer::Centre(footer->hintButton->rectTransform()));
      player.Frames(60);
    } else if (n == 2 && footer && footer->undoButton) {  // two steps, taken back one
      std::vector<int> rest = RestOfSolution(processor);
      if (rest.size() > 3) rest.resize(3);
      player.Draw(board, rest);
      player.Tap(PointerPlayer::Centre(footer->undoButton->rectTransform()));
    }
    player.Draw(board, RestOfSolution(processor));
    if (processor.drawState != DrawState::Finished) {
      std::fprintf(stderr, "unbroken: autoplay: shape %d was not completed (%zu dots drawn)\n", shapeId,
                   processor.dotChain.size());
      return 1;
    }
    player.Frames(2);
    const bool keepPicture = !screenshotDir.empty();
    if (keepPicture) device.SetRenderer(&renderer);  // a frame in software is slow: drawn only to keep
    player.Frames(1);
    device.SetRenderer(nullptr);
    std::printf("unbroken: autoplay: completed shape %d in %zu steps\n", shapeId, processor.dotChain.size() - 1);
    if (keepPicture) {
      std::filesystem::create_directories(screenshotDir);
      const std::filesystem::path file = screenshotDir / ("shape_" + std::to_string(shapeId) + ".png");
      if (!renderer.SavePng(file.string())) {
        std::fprintf(stderr, "unbroken: cannot write %s\n", file.c_str());
        return 1;
      }
    }
    if (n + 1 < shapes && !PassLevelComplete(engine, player, previous, 1200)) {
      std::fprintf(stderr, "unbroken: autoplay: the level-complete sequence of shape %d did not end\n", shapeId);
      return 1;
    }
  }
  return 0;
}

}  // namespace ub
