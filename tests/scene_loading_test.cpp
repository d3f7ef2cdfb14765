/*
 * Takes the scene load manager through changes frame by frame and checks which scene is active,
 * which record it got and whether the fog is gone. The fixture registers three scenes whose
 * builders add a recording controller and a ticking routine; the fade overlay and the loader sit
 * in the persistent scene, so they outlive the scenes they swap. Change only starts the work, so a
 * test must step enough frames before it looks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/base_fade_load.h"
#include "framework/base_scene_load_manager.h"
#include "tests/world.h"

namespace ub {
namespace {

struct RecordingController : BaseSceneController {
  std::vector<std::string>* received = nullptr;
  bool fail = false;
  void SetupData(const std::string& data) override {
    if (fail) throw std::runtime_error("broken record");
    received->push_back(data);
  }
};

// A routine that counts frames for as long as its scene lives.
struct Ticker : Component {
  int* ticks = nullptr;
  void Start() override { StartRoutine(Tick()); }
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      ++*ticks;
    }
  }
};

class SceneLoadingTest : public ::testing::Test {
 protected:
  SceneLoadingTest() {
    for (const char* name : {"A", "B", "Broken"}) {
      world.engine.RegisterScene(name, [this, name](ub::Scene& scene) {
        GameObject& root = world.engine.CreateUIObject(name, &scene);
        root.SetTag("scene_root");
        root.AddComponent<Canvas>();
        auto& c = root.AddComponent<RecordingController>();
        // The controller and the ticker write into the fixture's maps, so their records outlive
        // the scene; a map's entries keep their address when others are added.
        c.received = &received[name];
        c.fail = std::string(name) == "Broken";
        root.AddComponent<Ticker>().ticks = &ticks[name];
      });
    }
    GameObject& overlay = world.engine.CreateUIObject("Fade", &world.engine.persistentScene());
    overlay.AddComponent<Canvas>().sortingOrder = 100;
    GameObject& fogObject = overlay.AddChild("Fog");
    fogObject.rectTransform()->Stretch();
    fog = &fogObject.AddComponent<Image>();
    fogObject.SetActive(false);
    auto& fade = overlay.AddComponent<FadeLoad>();
    fade.fog = *fog;
    manager = &world.engine.CreateObject("Loader", &world.engine.persistentScene()).AddComponent<BaseSceneLoadManager>();
    manager->fadeLoad = fade;
    manager->fallbackScene = "A";
  }
  void Change(const std::string& scene, const std::string& data) { manager->ChangeScene(scene, false, 0.25f, 0.25f, data); }
  std::string SceneName() const { return world.engine.activeScene() ? world.engine.activeScene()->name() : ""; }

  test::World world;
  Image* fog = nullptr;
  BaseSceneLoadManager* manager = nullptr;
  std::map<std::string, std::vector<std::string>> received;
  std::map<std::string, int> ticks;
};

TEST_F(SceneLoadingTest, AChangeFadesSwapsAndHandsOverItsRecordOnceWhenAskedTwice) {
  Change("A", "{\"first\":1}");
  world.Frames(60);
  ASSERT_EQ(SceneName(), "A");
  EXPECT_FALSE(fog->gameObject().activeSelf());

  Change("B", "one");
  Change("B", "two");  // dropped, not queued
  EXPECT_TRUE(world.log.ContainsError("Changing Scene, can not change to scene B"));
  // Each fade lasts 0.25 s, or 15 frames of 1/60 s, so 8 frames are about half of the first one
  // and 60 outlast both.
  world.Frames(8);
  // Half-way through the fade the old scene is still there, but the fog takes every tap.
  EXPECT_EQ(SceneName(), "A");
  // An ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(world.engine.eventSystem().RaycastAll({10, 10}).empty());
  EXPECT_EQ(world.engine.eventSystem().RaycastAll({10, 10}).back().object, &fog->gameObject());
  world.Frames(60);
  EXPECT_EQ(SceneName(), "B");
  EXPECT_EQ(received["B"], std::vector<std::string>{"one"});
  EXPECT_FALSE(manager->onChangingScene);
  EXPECT_FALSE(fog->gameObject().activeSelf());

  // The unloaded scene's routine never runs again.
  const int ticksOfA = ticks["A"];
  world.Frames(30);
  EXPECT_EQ(ticks["A"], ticksOfA);
}

TEST_F(SceneLoadingTest, AFailedSetupOrAMissingSceneReturnsToTheFallbackAndLaterChangesWork) {
  for (const char* bad : {"Broken", "NoSuchScene"}) {
    Change(bad, "x");
    world.Frames(60);
    EXPECT_EQ(SceneName(), "A") << bad;
    EXPECT_EQ(received["A"].back(), "") << bad;  // the fallback's default record
    // The change must count as finished here, since one asked for during another is dropped, and
    // the change to B below has to go through.
    EXPECT_FALSE(manager->onChangingScene) << bad;
    EXPECT_FALSE(fog->gameObject().activeSelf()) << bad;
  }
  Change("B", "after");
  world.Frames(60);
  EXPECT_EQ(SceneName(), "B");
}

TEST_F(SceneLoadingTest, AFadeInDuringAFadeInCompletesTheFirstAndStartsFromClear) {
  // The cast holds because the fixture stored a FadeLoad there.
  FadeLoad& fade = *static_cast<FadeLoad*>(manager->fadeLoad.Get());
  fade.FadeIn(1);
  world.Frames(10);
  fade.FadeIn(1);
  // The first fade is a sixth done after 10 of its 60 frames; the second call sets the fog back to
  // clear at once, and 70 more frames see it through.
  EXPECT_FLOAT_EQ(fog->color.a, 0);
  world.Frames(70);
  EXPECT_FLOAT_EQ(fog->color.a, 1);
}

}  // namespace
}  // namespace ub
