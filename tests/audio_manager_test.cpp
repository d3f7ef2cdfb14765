/*
 * Checks how the sound switch is stored, how one manager serves the static calls, and when a sound
 * reaches the device. Each test builds its own engine and key-value store, adds the manager as a
 * component, and then drives it through static functions. Outcomes are read from the device's list
 * of started clips, the store and the log. The restart test works on a SQLite file instead,
 * because there the setting must outlive both engine and store.
 */
#include "framework/audio_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sqlite_store.h"
#include "tests/world.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

// The 441 silent samples only give the clip a body; the tests tell clips apart by name.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(441, 0.f);
  return clip;
}

AudioManager& AddManager(test::World& w) { return w.Object("audio").AddComponent<AudioManager>(); }

TEST(AudioManager, FirstRunIsOnAndOnlyAStoredOneReadsAsOn) {
  struct Case {
    const char* name;
    void (*store)(KeyValueStore&);
    bool on;
  };
  // The text case tells a wrong type from a missing key: a missing key reads as on, but "1" stored
  // as text must read as off.
  const Case cases[] = {
      {"missing", [](KeyValueStore&) {}, true},
      {"1", [](KeyValueStore& s) { s.SetInt(AudioManager::AUDIO_ON_OFF_KEY, 1); }, true},
      {"0", [](KeyValueStore& s) { s.SetInt(AudioManager::AUDIO_ON_OFF_KEY, 0); }, false},
      {"2", [](KeyValueStore& s) { s.SetInt(AudioManager::AUDIO_ON_OFF_KEY, 2); }, false},
      {"-1", [](KeyValueStore& s) { s.SetInt(AudioManager::AUDIO_ON_OFF_KEY, -1); }, false},
      {"string 1", [](KeyValueStore& s) { s.SetString(AudioManager::AUDIO_ON_OFF_KEY, "1"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case keeps stored values apart, and Instance() must follow to the new
    // manager. The store is filled before the manager is added, and no frame runs before the
    // checks, so the switch must be settled once AddComponent returns.
    test::World w;
    c.store(w.store);
    AudioManager& manager = AddManager(w);
    EXPECT_EQ(AudioManager::Instance(), &manager);
    EXPECT_EQ(manager.isSoundOn, c.on);
    EXPECT_TRUE(manager.listPlayingBGMSource.empty());
  }
}

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id keep tests that run at the same time out of each other's folder.
    path_ = fs::temp_directory_path() /
            (std::string("ub-audio-") + info->name() + "-" + std::to_string(getpid()));
    // A leftover database would turn the first run into a later one, so it goes before the folder
    // is made.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code the removal does not throw, which from a destructor would end the
    // program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path File() const { return path_ / "prefs.db"; }

 private:
  fs::path path_;
};

// One run of the app on the preferences file: a fresh device, store and engine.
struct AppRun {
  explicit AppRun(const fs::path& file) : store(SqliteStore::Open(file)), engine(device, *store, 1) {
    manager = &engine.CreateObject("audio").AddComponent<AudioManager>();
  }
  // The order of these members matters: the engine is built from the device and the store, so it
  // comes after them and is destroyed before them.
  HeadlessDevice device;
  std::unique_ptr<SqliteStore> store;
  Engine engine;
  AudioManager* manager;
};

TEST(AudioManager, TheSettingSurvivesARestart) {
  // Declared before the runs, so the folder is removed only after the last of them has gone.
  TempFolder folder;
  LogCapture log;
  {
    AppRun first(folder.File());
    EXPECT_TRUE(first.manager->isSoundOn);
    AudioManager::TurnOffSound();
    EXPECT_FALSE(first.manager->isSoundOn);
  }  // the store is dropped without a save of its own: only what was saved is on disk
  {
    AppRun second(folder.File());
    EXPECT_FALSE(second.manager->isSoundOn);
    AudioManager::TurnOnSound();
  }
  AppRun third(folder.File());
  EXPECT_TRUE(third.manager->isSoundOn);
  // A missing key would read as on too, so the stored 1 is checked as well.
  EXPECT_EQ(third.store->GetInt(AudioManager::AUDIO_ON_OFF_KEY), 1);
}

TEST(AudioManager, ALaterCopyDestroysItselfAndLeavesTheSetting) {
  test::World w;
  AudioManager& first = AddManager(w);
  AudioManager::TurnOffSound();
  w.store.SetInt(AudioManager::AUDIO_ON_OFF_KEY, 1);  // a copy must not read it again
  GameObject& other = w.Object("audio copy");
  // The reference does not keep the object alive; it turns false once the object is destroyed,
  // which the test allows one frame for.
  Ref<GameObject> copy = other;
  other.AddComponent<AudioManager>();
  w.Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(AudioManager::Instance(), &first);
  EXPECT_FALSE(first.isSoundOn);
  // The first one lives in the scene that is never unloaded.
  EXPECT_EQ(first.gameObject().scene(), &w.engine.persistentScene());
}

TEST(AudioManager, PlaysThroughTheSourceOnlyWhileOn) {
  test::World w;
  AddManager(w);
  auto& source = w.Object("speaker").AddComponent<AudioSource>();
  auto tap = Clip("tap");

  // The last argument means "play once": true for tap is recorded as loop false, and false for hum
  // as loop true.
  AudioManager::PlaySound(source, tap, true);
  AudioManager::PlaySound(source, Clip("ding"), true);
  AudioManager::PlaySound(source, Clip("hum"), false);
  ASSERT_EQ(w.device.played().size(), 3u);
  EXPECT_EQ(w.device.played()[0].clip, "tap");
  EXPECT_FALSE(w.device.played()[0].loop);
  EXPECT_EQ(w.device.played()[1].clip, "ding");
  EXPECT_EQ(w.device.played()[2].clip, "hum");
  EXPECT_TRUE(w.device.played()[2].loop);
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name, "hum");
  EXPECT_TRUE(source.loop);

  // The source's own clip, looping as asked.
  source.clip = tap;
  // The source still has loop set from hum, so the recorded false shows that the argument
  // overrides it.
  AudioManager::PlaySound(source, false);
  ASSERT_EQ(w.device.played().size(), 4u);
  EXPECT_EQ(w.device.played()[3].clip, "tap");
  EXPECT_FALSE(w.device.played()[3].loop);
}

TEST(AudioManager, SoundsAskedForWhileOffAreDroppedAndPlayingOnesGoOn) {
  test::World w;
  AddManager(w);
  auto& source = w.Object("speaker").AddComponent<AudioSource>();
  AudioManager::PlaySound(source, Clip("hum"), false);
  ASSERT_EQ(w.device.played().size(), 1u);

  AudioManager::TurnOffSound();
  EXPECT_TRUE(w.device.stoppedVoices().empty()) << "turning off only blocks new sounds";
  AudioManager::PlaySound(source, Clip("tap"), true);
  AudioManager::PlaySound(source, Clip("ding"), false);
  AudioManager::PlaySound(source, true);
  // Frames run both while off and after turning on, so a sound that had been queued instead of
  // dropped would show up as a second entry.
  w.Frames(3);
  AudioManager::TurnOnSound();
  w.Frames(3);
  EXPECT_EQ(w.device.played().size(), 1u);
  EXPECT_EQ(source.clip->name, "hum") << "a refused sound leaves the source as it was";

  AudioManager::PlaySound(source, Clip("tap"), true);
  ASSERT_EQ(w.device.played().size(), 2u);
  EXPECT_EQ(w.device.played()[1].clip, "tap");
}

TEST(AudioManager, WithoutAnInstanceNothingHappens) {
  test::World w;
  auto& source = w.Object("speaker").AddComponent<AudioSource>();
  AudioManager::TurnOffSound();
  AudioManager::PlaySound(source, Clip("tap"), true);
  AudioManager::PlaySound(source, false);
  EXPECT_TRUE(w.device.played().empty());
  // Nothing may be saved either: with the key still missing, a manager added later starts as on.
  EXPECT_FALSE(w.store.HasKey(AudioManager::AUDIO_ON_OFF_KEY));
  EXPECT_TRUE(w.log.ContainsError("AudioManager: no instance"));
}

}  // namespace
}  // namespace ub
