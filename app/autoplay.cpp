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
#include "menu/menu_controller.h"
#include "menu/scene_const.h"
#include "scenes/game_scene.h"
#include "services/ad_network_views.h"

namespace ub {
namespace {

constexpr int kSettleFrames = 75;  // the board's entrance bounce takes a second

// The controller of a new game screen whose board is built, after at most `frames`. The
// previous one is known by its handle: a new controller may sit at the freed one's address.
GameScreenController* WaitForScreen(Engine& engine, PointerPlayer& player, const Ref<GameScreenController>& previous,
                                    int frames) {
  for (int i = 0; i < frames; ++i) {
    player.Frames(1);
    GameObject* root = engine.FindRoot(kGameScene);
    auto* controller = root ? root->GetComponent<GameScreenController>() : nullptr;
    if (controller && previous.Get() != controller && controller->drawProcessor) return controller;
  }
  return nullptr;
}

// From the start to the menu, where the first pack is opened and its next shape to play
// is tapped, as a player would, each once it is shown. False when that did not happen
// within `frames`.
bool OpenShapeFromMenu(Engine& engine, PointerPlayer& player, int frames) {
  bool packTapped = false;
  for (int i = 0; i < frames; ++i) {
    player.Frames(1);
    GameObject* menu = engine.FindRoot(SceneConst::S0_MENU);
    const GameLoadManager* loader = GameLoadManager::Instance();
    if (!menu || !loader || loader->isChangingScene()) continue;
    auto* controller = menu->GetComponent<MenuController>();
    if (!controller || !controller->menuPacks || !controller->menuShapes) continue;
    if (!packTapped) {
      MenuPacksItem* first = controller->menuPacks->listPackItems.empty()
                                 ? nullptr
                                 : controller->menuPacks->listPackItems.front().Get();
      if (!first || !first->button || !first->button->interactable()) continue;
      player.Tap(PointerPlayer::Centre(first->rectTransform()));
      packTapped = true;
      continue;
    }
    MenuShapesScroller* scroller = controller->menuShapes->scroller.Get();
    GameObject* pointer = scroller ? scroller->playPointer.Get() : nullptr;
    if (controller->curMenu != MenuType::Menu_Shape || !pointer || !pointer->activeInHierarchy()) continue;
    if (controller->menuFog && controller->menuFog->fog && controller->menuFog->fog->gameObject().activeSelf())
      continue;
    GameObject* icon = pointer->parent();
    if (!icon || !icon->rectTransform()) continue;
    player.Tap(PointerPlayer::Centre(*icon->rectTransform()));
    return true;
  }
  return false;
}

// An ad over the screen is closed as a player closes it, by its close button.
void CloseShownAd(Engine& engine, PointerPlayer& player) {
  std::string why;
  if (std::optional<ShownObject> close = SceneQuery(engine).Find({kAdCloseButton}, why)) {
    player.Tap(close->centreScreen);
    player.Frames(10);
  }
}

}  // namespace

int RunAutoplay(Engine& engine, HeadlessDevice& device, SurfaceRenderer& renderer, int shapes,
                const std::filesystem::path& screenshotDir, const std::function<void()>& beforeFrame) {
  PointerPlayer player(engine, device, beforeFrame);
  // Drawing every frame in software is slow; only the frames kept as pictures are drawn.
  device.SetRenderer(nullptr);
  if (!OpenShapeFromMenu(engine, player, 900)) {
    std::fprintf(stderr, "unbroken: autoplay: the menu showed no shape to play\n");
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
  }
  player.Frames(90);  // the last burst ends and its completion is recorded
  return 0;
}

}  // namespace ub
