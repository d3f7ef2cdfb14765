// The test card played through pointer input on the headless device.
#include <gtest/gtest.h>

#include "framework/audio_manager.h"
#include "platform/ui.h"
#include "scenes/test_card_scene.h"
#include "tests/world.h"

namespace ub {
namespace {

class TestCard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene is loaded by this name, so its builder has to be registered first.
    w.engine.RegisterScene(kTestCardScene, BuildTestCardScene);
    ASSERT_NE(w.engine.LoadScene(kTestCardScene), nullptr);
    w.Frames(1);
  }
  // Screen centre of a named object under the card's root.
  Vec2 CentreOf(const std::string& path) {
    GameObject* o = w.engine.FindRoot("TestCard");
    size_t start = 0;
    // Walks the path one name at a time: "Dots/dot_0" finds Dots, moves start to 5, then finds
    // dot_0. When no slash is left, the substr length is huge and takes the rest of the path.
    while (o && start <= path.size()) {
      size_t slash = path.find('/', start);
      o = o->FindChild(path.substr(start, slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    EXPECT_NE(o, nullptr) << path;
    // The expectation above doesn't stop the test, so a missing object yields the zero point
    // instead of a null dereference.
    return o ? o->transform().position().xy() : Vec2{};
  }
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (auto& p : w.device.played()) names.push_back(p.clip);
    return names;
  }
  test::World w;
};

TEST_F(TestCard, TappingDotsAndTheButtonPlaysThroughTheSoundSetting) {
  w.Tap(CentreOf("Dots/dot_0"));
  w.Tap(CentreOf("Dots/dot_2"));
  w.Tap(CentreOf("Button"));
  EXPECT_EQ(Played(), (std::vector<std::string>{"connect_0", "connect_2", "completion"}));

  AudioManager::TurnOffSound();
  w.Tap(CentreOf("Button"));
  // Still the three clips from before: the tap with the sound off added none.
  EXPECT_EQ(Played().size(), 3u);
  EXPECT_EQ(w.store.GetInt(AudioManager::AUDIO_ON_OFF_KEY), 0);
}

TEST_F(TestCard, ReloadingKeepsOneAudioManager) {
  AudioManager* first = AudioManager::Instance();
  ASSERT_NE(first, nullptr);
  w.engine.LoadScene(kTestCardScene);
  w.Frames(1);
  EXPECT_EQ(AudioManager::Instance(), first);
  // Instance() would not reveal a second manager, so the roots of the engine's scenes are searched
  // as well.
  int managers = 0;
  for (auto& scene : w.engine.scenes())
    for (auto& root : scene->roots())
      if (root->GetComponent<AudioManager>()) ++managers;
  EXPECT_EQ(managers, 1);
}

}  // namespace
}  // namespace ub
