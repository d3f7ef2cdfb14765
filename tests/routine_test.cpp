/*
 * Checks when a component's routines run and what ends them. Runner's coroutines append to its
 * steps log, some entries stamped with the frame count; a test starts one, steps the test world by
 * whole frames and compares the whole log, so a step too early, too late or too many fails. On an
 * active object StartRoutine runs the body up to its first wait before it returns, and the frames
 * do the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world.h"

namespace ub {
namespace {

struct Runner : Component {
  std::vector<std::string> steps;
  RoutineHandle handle;

  Routine Timed() {
    steps.push_back("begin");
    co_await WaitSeconds{0.5};
    steps.push_back("half@" + std::to_string(engine().time().frameCount));
    co_await NextFrame();
    steps.push_back("next@" + std::to_string(engine().time().frameCount));
    co_await WaitRealSeconds{0.25};
    steps.push_back("real@" + std::to_string(engine().time().frameCount));
  }
  Routine Inner() {
    steps.push_back("inner");
    co_await NextFrame();
    steps.push_back("inner-end");
  }
  // Awaiting Inner runs it in place up to its own wait, and Outer goes on in the same frame in
  // which Inner ends.
  Routine Outer() {
    steps.push_back("outer");
    co_await Inner();
    steps.push_back("outer-end@" + std::to_string(engine().time().frameCount));
  }
  Routine Forever() {
    for (;;) {
      steps.push_back("tick");
      co_await NextFrame();
    }
  }
};

TEST(Routine, RunsAtOnceThenResumesOnItsWaits) {
  test::World w;
  auto& r = w.Object().AddComponent<Runner>();
  w.Frames(1);  // frame 1
  r.handle = r.StartRoutine(r.Timed());
  EXPECT_EQ(r.steps, (std::vector<std::string>{"begin"}));
  w.Frames(50);
  // Started at frame 1 (t = 1/60): 0.5 s later is frame 31; then one frame; then 0.25 s.
  EXPECT_EQ(r.steps, (std::vector<std::string>{"begin", "half@31", "next@32", "real@47"}));
  EXPECT_FALSE(w.engine.routines().IsRunning(r.handle));
}

TEST(Routine, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  test::World w;
  auto& r = w.Object().AddComponent<Runner>();
  w.engine.SetTimeScale(0);
  // The runner comes in as a parameter because a coroutine keeps its parameters; a capture would
  // live in the temporary lambda, which is gone by the first resume.
  r.StartRoutine([](Runner& self) -> Routine {
    co_await WaitRealSeconds{0.1};
    self.steps.push_back("real");
    co_await WaitSeconds{0.1};
    self.steps.push_back("game");
  }(r));
  w.Frames(30);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"real"}));
  w.engine.SetTimeScale(1);
  // 0.1 s is six frames of 1/60 s, and the wait made no progress during the frames with a time
  // scale of 0.
  w.Frames(7);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"real", "game"}));
}

TEST(Routine, AwaitingARoutineRunsItAndResumesWhenItEnds) {
  test::World w;
  auto& r = w.Object().AddComponent<Runner>();
  r.StartRoutine(r.Outer());
  EXPECT_EQ(r.steps, (std::vector<std::string>{"outer", "inner"}));
  w.Frames(2);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"outer", "inner", "inner-end", "outer-end@1"}));
}

enum class Ender { StopHandle, StopAll, Destroy, DestroyComponent, Deactivate, DeactivateParent };

class RoutineStops : public ::testing::TestWithParam<Ender> {};

TEST_P(RoutineStops, StopsForGood) {
  test::World w;
  GameObject& parent = w.Object("parent");
  GameObject& child = parent.AddChild("child");
  auto& r = child.AddComponent<Runner>();
  auto* steps = &r.steps;  // the component may be deleted; the test keeps its own count
  std::vector<std::string> copy;
  r.handle = r.StartRoutine(r.Forever());
  w.Frames(2);
  switch (GetParam()) {
    case Ender::StopHandle: r.StopRoutine(r.handle); break;
    case Ender::StopAll: r.StopAllRoutines(); break;
    case Ender::Destroy: w.engine.Destroy(child); break;
    case Ender::DestroyComponent: w.engine.Destroy(r); break;
    case Ender::Deactivate: child.SetActive(false); break;
    case Ender::DeactivateParent: parent.SetActive(false); break;
  }
  // This reads the log before the next frame, so it counts on Destroy leaving the component in
  // place until then. The two Destroy cases do not read the pointer again and are judged by the
  // routine count alone.
  copy = *steps;
  w.Frames(3);
  EXPECT_EQ(w.engine.routines().Count(), 0u);
  if (GetParam() != Ender::Destroy && GetParam() != Ender::DestroyComponent) {
    EXPECT_EQ(*steps, copy);
    parent.SetActive(true);
    child.SetActive(true);
    w.Frames(2);
    EXPECT_EQ(*steps, copy) << "a stopped routine does not come back on activation";
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, RoutineStops,
                         ::testing::Values(Ender::StopHandle, Ender::StopAll, Ender::Destroy,
                                           Ender::DestroyComponent, Ender::Deactivate,
                                           Ender::DeactivateParent));

TEST(Routine, CannotStartOnAnInactiveObject) {
  test::World w;
  GameObject& o = w.Object();
  auto& r = o.AddComponent<Runner>();
  o.SetActive(false);
  EXPECT_FALSE(r.StartRoutine(r.Forever()));
  // Even the first tick is missing: calling Forever only makes the coroutine, and its body waits
  // for a start.
  EXPECT_TRUE(r.steps.empty());
  EXPECT_TRUE(w.log.ContainsError("inactive"));
}

TEST(Routine, ARoutineMayStopItselfAndStartAnother) {
  test::World w;
  auto& r = w.Object().AddComponent<Runner>();
  r.handle = r.StartRoutine([](Runner& self) -> Routine {
    co_await NextFrame();
    // This stops the running routine too, yet its coroutine must stay alive up to its next wait,
    // as the lines below still use self.
    self.StopAllRoutines();
    self.StartRoutine(self.Forever());
    self.steps.push_back("after-stop");  // runs on to its next wait, then never again
    co_await NextFrame();
    self.steps.push_back("never");
  }(r));
  // Frame 1 gives the first tick and after-stop, frames 2 and 3 one tick each.
  w.Frames(3);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"tick", "after-stop", "tick", "tick"}));
}

}  // namespace
}  // namespace ub
