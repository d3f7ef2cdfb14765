#include "app/autoplay.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/complex_line_shape.h"
#include "core/draw_processor.h"
#include "core/hint_calculator.h"
#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/render/surface_renderer.h"
#include "game/game_screen_controller.h"
#include "scenes/game_scene.h"

namespace ub {
namespace {

constexpr int kFinger = 0;
constexpr float kMoveStep = 14;  // pixels per frame, about a quick finger at 60 frames a second
constexpr int kSettleFrames = 75;  // the board's entrance bounce takes a second

class Player {
 public:
  Player(Engine& engine, HeadlessDevice& device) : engine_(engine), device_(device) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      device_.Advance(1.0 / 60.0);
      engine_.RunFrame();
    }
  }

  // The controller of a game screen whose board is built, after at most `frames`.
  GameScreenController* WaitForScreen(const GameScreenController* previous, int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      GameObject* root = engine_.FindRoot(kGameScene);
      auto* controller = root ? root->GetComponent<GameScreenController>() : nullptr;
      if (controller && controller != previous && controller->drawProcessor) return controller;
    }
    return nullptr;
  }

  static Vec2 Centre(const RectTransform& rt) {
    Vec2 corners[4];
    rt.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  Vec2 DotScreen(const ComplexLineShape& board, int dot) const {
    const GameObject& layer = board.dotRoot ? *board.dotRoot : board.gameObject();
    return layer.transform().TransformPoint(board.DotPos(dot));
  }

  void Tap(Vec2 at) {
    device_.Press(kFinger, at);
    device_.Release(kFinger, at);
    Frames(2);
  }
  void Press(Vec2 at) {
    device_.Press(kFinger, at);
    at_ = at;
    Frames(1);
  }
  void SlideTo(Vec2 to) {
    const Vec2 from = at_;
    const int steps = std::max(1, int(Vec2::Distance(from, to) / kMoveStep));
    for (int i = 1; i <= steps; ++i) {
      device_.Move(kFinger, Vec2::Lerp(from, to, float(i) / float(steps)));
      Frames(1);
    }
    at_ = to;
  }
  void Lift() {
    device_.Release(kFinger, at_);
    Frames(1);
  }

  // Draws `dots` from the stroke's current end: a press on the first dot when the stroke is
  // empty, else on its last dot (a press anywhere resumes there).
  void Draw(const ComplexLineShape& board, const std::vector<int>& dots) {
    if (dots.empty()) return;
    Press(DotScreen(board, dots.front()));
    for (size_t i = 1; i < dots.size(); ++i) SlideTo(DotScreen(board, dots[i]));
    Lift();
  }

 private:
  Engine& engine_;
  HeadlessDevice& device_;
  Vec2 at_;
};

// The rest of a solution from the processor's current stroke, including its last dot.
std::vector<int> RestOfSolution(const DrawProcessor& processor) {
  HintCalculator calculator;
  calculator.SetupShape(processor.shapeData);
  std::vector<int> path;
  if (!calculator.CanGoByChain(processor.dotChain, path)) return {};
  const size_t from = processor.dotChain.empty() ? 0 : processor.dotChain.size() - 1;
  return {path.begin() + long(from), path.end()};
}

}  // namespace

int RunAutoplay(Engine& engine, HeadlessDevice& device, SurfaceRenderer& renderer, int shapes,
                const std::filesystem::path& screenshotDir) {
  Player player(engine, device);
  // Drawing every frame in software is slow; only the frames kept as pictures are drawn.
  device.SetRenderer(nullptr);
  const GameScreenController* previous = nullptr;
  for (int n = 0; n < shapes; ++n) {
    GameScreenController* screen = player.WaitForScreen(previous, 600);
    if (!screen) {
      std::fprintf(stderr, "unbroken: autoplay: no game screen for shape %d\n", n + 1);
      return 1;
    }
    previous = screen;
    player.Frames(kSettleFrames);
    DrawProcessor& processor = *screen->drawProcessor;
    ComplexLineShape& board = *processor.shape;
    const int shapeId = processor.shapeData.shapeId;

    if (n == 1 && screen->hintButton) {  // a hint: the hand shows the way, then the finger follows
      player.Tap(Player::Centre(screen->hintButton->rectTransform()));
      player.Frames(60);
    } else if (n == 2 && screen->undoButton) {  // two steps, taken back one
      std::vector<int> rest = RestOfSolution(processor);
      if (rest.size() > 3) rest.resize(3);
      player.Draw(board, rest);
      player.Tap(Player::Centre(screen->undoButton->rectTransform()));
    }
    player.Draw(board, RestOfSolution(processor));
    if (processor.drawState != DrawState::Finished) {
      std::fprintf(stderr, "unbroken: autoplay: shape %d was not completed (%zu dots drawn)\n", shapeId,
                   processor.dotChain.size());
      return 1;
    }
    player.Frames(2);
    device.SetRenderer(&renderer);
    player.Frames(1);
    device.SetRenderer(nullptr);
    std::printf("unbroken: autoplay: completed shape %d in %zu steps\n", shapeId, processor.dotChain.size() - 1);
    if (!screenshotDir.empty()) {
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
