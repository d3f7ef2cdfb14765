#pragma once
// Plays shapes as a player would, through pointer events only, to test the game headless.
#include <filesystem>
#include <functional>

namespace ub {

class Engine;
class HeadlessDevice;
class SurfaceRenderer;

// Plays `shapes` shapes of the running game screen: presses the first dot of the hint
// search's solution, slides from dot to dot in small moves, lifts. The second shape takes
// a hint first and the third an undo. A screenshot of each completed shape goes to
// screenshotDir (when not empty). `beforeFrame` runs before each frame. Returns 0, or 1
// when a shape could not be completed.
int RunAutoplay(Engine& engine, HeadlessDevice& device, SurfaceRenderer& renderer, int shapes,
                const std::filesystem::path& screenshotDir, const std::function<void()>& beforeFrame = {});

}  // namespace ub
