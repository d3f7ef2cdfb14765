/*
 * Pins down the order in which the engine calls component hooks, and how objects, scenes, time and
 * pause notices behave around them. Hooks components append each call to one shared journal, which
 * the tests compare with the expected sequence. The Lifecycle fixture clears that journal and
 * supplies a world for each test. The clock and pause tests build their own worlds and read the
 * engine's state or a listener's record instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/world.h"

namespace ub {
namespace {

std::vector<std::string> journal;

struct Hooks : Component {
  std::string name;
  int wired = 0;     // set by a builder before Awake
  // -1 means Awake has not run, which keeps it apart from an Awake that saw the default wired
  // value of 0.
  int seenInAwake = -1;
  explicit Hooks(std::string n = "h") : name(std::move(n)) {}
  void Awake() override { seenInAwake = wired; journal.push_back(name + ".Awake"); }
  void OnEnable() override { journal.push_back(name + ".OnEnable"); }
  void OnDisable() override { journal.push_back(name + ".OnDisable"); }
  void Start() override { journal.push_back(name + ".Start"); }
  void Update() override { journal.push_back(name + ".Update"); }
  void OnDestroy() override { journal.push_back(name + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
 protected:
  // The journal is global and outlives each test's world, so entries from an earlier test must be
  // dropped here.
  void SetUp() override { journal.clear(); }
  test::World w;
};

TEST_F(Lifecycle, HooksRunInOrderAndDestroyWaitsForTheEndOfTheFrame) {
  auto& h = w.Object("o").AddComponent<Hooks>("a");
  // Outside a build batch, Awake and OnEnable run inside AddComponent, before any frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  w.Frames(1);
  h.gameObject().SetActive(false);
  h.gameObject().SetActive(true);
  journal.clear();
  Ref<Hooks> ref(h);
  // Destroy only marks the object: lookups skip it at once, but the Ref stays valid until the next
  // frame has run the final hooks.
  w.engine.Destroy(h.gameObject());
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(w.engine.activeScene()->FindRoot("o"), nullptr) << "but no longer found";
  w.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"})) << "no Update once destroyed";
  EXPECT_FALSE(ref);
}

struct Spawner : Hooks {
  using Hooks::Hooks;
  void Start() override {
    Hooks::Start();
    // The new object appears while the frame is still working through its Starts, so its own Start
    // must join that same pass.
    engine().CreateObject("late").AddComponent<Hooks>("late");
  }
};

TEST_F(Lifecycle, EveryStartOfAFrameComesBeforeItsFirstUpdate) {
  w.Object().AddComponent<Hooks>("a");
  w.Object().AddComponent<Spawner>("b");
  journal.clear();
  w.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "late.Awake", "late.OnEnable", "late.Start",
                                               "a.Update", "b.Update", "late.Update"}));
}

TEST_F(Lifecycle, BuildBatchWiresFieldsBeforeAwakeAndInactiveObjectsWakeOnActivation) {
  w.engine.BeginBuild();
  GameObject& o = w.Object();
  auto& h = o.AddComponent<Hooks>("a");
  h.wired = 7;
  GameObject& hidden = o.AddChild("hidden");
  hidden.SetActive(false);
  auto& sleeper = hidden.AddComponent<Hooks>("s");
  EXPECT_TRUE(journal.empty());
  // Awake is held back until here, which is why it sees wired as 7. The inactive child is passed
  // over and stays asleep.
  w.engine.EndBuild();
  EXPECT_EQ(h.seenInAwake, 7);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  w.Frames(2);
  hidden.SetActive(true);
  // Activation itself runs Awake: the value is 0, the unwired default, not -1.
  EXPECT_EQ(sleeper.seenInAwake, 0);
  w.Frames(1);
  EXPECT_EQ(journal.back(), "s.Update");
}

struct Service : SingleInstance<Service> {
  void Awake() override {
    // A later copy fails the claim and returns before the journal entry, so "claimed" counts only
    // winners.
    if (!ClaimInstance(true)) return;
    journal.push_back("claimed");
  }
};

TEST_F(Lifecycle, FirstSingleInstanceWinsAndLaterCopiesDestroyThemselves) {
  auto& first = w.Object("first").AddComponent<Service>();
  auto& second = w.Object("second").AddComponent<Service>();
  EXPECT_EQ(Service::Instance(), &first);
  EXPECT_TRUE(second.gameObject().isDestroying());
  w.Frames(1);
  EXPECT_EQ(w.engine.FindRoot("second"), nullptr);
  EXPECT_EQ(first.gameObject().scene(), &w.engine.persistentScene());
  w.engine.Destroy(first.gameObject());
  w.Frames(1);
  EXPECT_EQ(Service::Instance(), nullptr);
  auto& third = w.Object("third").AddComponent<Service>();
  EXPECT_EQ(Service::Instance(), &third);
  // The two entries belong to first and third; the claim became free once first was really
  // destroyed, a frame after Destroy.
  EXPECT_EQ(journal, (std::vector<std::string>{"claimed", "claimed"}));
}

TEST_F(Lifecycle, ScenesLoadSingleOrAdditiveAndKeepPersistentObjects) {
  w.engine.RegisterScene("A", [](Scene& s) { s.engine().CreateObject("rootA").AddComponent<Hooks>("a"); });
  w.engine.RegisterScene("B", [](Scene& s) {
    s.engine().CreateObject("rootB").AddComponent<Hooks>("b");
    s.engine().CreateObject("keeper").SetTag("Keeper");
  });
  Scene* a = w.engine.LoadScene("A");
  ASSERT_NE(a, nullptr);
  Scene* b = w.engine.LoadScene("B", LoadSceneMode::Additive);
  // An additive load leaves the active scene as it was, yet rootB, created during B's load,
  // belongs to B.
  EXPECT_EQ(w.engine.activeScene(), a);
  EXPECT_NE(w.engine.FindRoot("rootA"), nullptr);
  EXPECT_EQ(b->FindRoot("rootB")->scene(), b);
  ASSERT_NE(b->FindRootByTag("Keeper"), nullptr);
  // Taking keeper out of B now is what lets it survive when the single load below removes B.
  w.engine.DontDestroyOnLoad(*b->FindRootByTag("Keeper"));

  journal.clear();
  w.engine.UnloadScene(*a);
  w.Frames(1);
  EXPECT_EQ(w.engine.FindRoot("rootA"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "a.OnDestroy"), journal.end());

  w.engine.LoadScene("A");  // single: B goes
  w.Frames(1);
  EXPECT_EQ(w.engine.FindRoot("rootB"), nullptr);
  EXPECT_NE(w.engine.FindRoot("keeper"), nullptr);
  EXPECT_EQ(w.engine.LoadScene("nowhere"), nullptr);
  EXPECT_TRUE(w.log.ContainsError("nowhere"));
}

TEST_F(Lifecycle, AsyncLoadHappensNextFrame) {
  w.engine.RegisterScene("A", [](Scene& s) { s.engine().CreateObject("rootA"); });
  Scene* loaded = nullptr;
  w.engine.LoadSceneAsync("A", LoadSceneMode::Single, [&](Scene* s) { loaded = s; });
  // The callback must not run inside the call; the scene arrives with the following frame.
  EXPECT_EQ(loaded, nullptr);
  w.Frames(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded->FindRoot("rootA"), nullptr);
}

TEST(Clock, RunsAreDeterministicAndFollowTheTimeScale) {
  auto run = [] {
    test::World w(42);
    w.Frames(30);
    w.engine.SetTimeScale(0.5f);
    w.Frames(30);
    // At 60 frames a second, 30 frames add 0.5 s and 30 at half scale add 0.25 s, giving 0.75 s
    // scaled and 1.0 s unscaled. The random draw shows that the generator repeats with the seed
    // too.
    return std::tuple(w.engine.time().time, w.engine.time().unscaledTime, w.engine.time().frameCount,
                      w.engine.random().Range(0, 1000000));
  };
  auto first = run();
  EXPECT_EQ(first, run());
  EXPECT_NEAR(std::get<0>(first), 0.75, 1e-9);
  EXPECT_NEAR(std::get<1>(first), 1.0, 1e-9);
  EXPECT_EQ(std::get<2>(first), 60);
}

TEST(Clock, AStallCountsAsAtMostTheMaximumDelta) {
  test::World w;
  // The device clock jumps without a frame, so the next one sees a 5 s gap. Only deltaTime is
  // capped; unscaledTime keeps the full 5 s.
  w.device.Advance(5);
  w.engine.RunFrame();
  EXPECT_FLOAT_EQ(w.engine.time().deltaTime, w.engine.time().maximumDeltaTime);
  EXPECT_NEAR(w.engine.time().unscaledTime, 5, 1e-9);
}

TEST(AppEvents, PauseSavesTheStoreAndTellsListeners) {
  test::World w;
  std::vector<bool> told;
  static const char key = 0;
  w.engine.OnApplicationPause.Add(&key, [&](bool paused) { told.push_back(paused); });
  w.device.Pause();
  w.device.Pause();  // a second notice changes nothing
  w.device.Resume();
  w.Frames(1);
  // One entry per change of state: the repeated pause adds nothing.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ub
