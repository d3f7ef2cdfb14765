/*
 * Plays short scenario scripts against a small screen and checks the result code and what the
 * runner writes to its two streams. Play hands the script to RunScenarioText with a start hook
 * that counts the starts and builds the screen, then returns both streams as text. All plays of
 * one test share a data folder, so anything saved carries over to the next play unless the test
 * removes it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/scenario_runner.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/data_manager.h"
#include "tests/temp_folder.h"

namespace ub {
namespace {

// A small screen: a counter raised by PlayButton, a HintButton under a fog, two Items
// made right to left, a faded object and a label over the background.
GameObject& Box(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
  GameObject& o = parent.AddChild(name);
  RectTransform& rt = *o.rectTransform();
  rt.SetAnchors({0, 1}, {0, 1});  // from the top left, as scenarios count
  rt.SetSizeDelta(size);
  // The centre is measured down from the top while anchored y runs up, hence the sign: {360, 300}
  // becomes (360, -300).
  rt.SetAnchoredPosition({centre.x, -centre.y});
  return o;
}

Text& AddText(GameObject& parent, const std::string& name, const std::string& text) {
  GameObject& o = parent.AddChild(name);
  o.rectTransform()->Stretch();
  Text& t = o.AddComponent<Text>();
  t.text = text;
  return t;
}

// The centre and the fixed size give the corner that reports print: 360,300 less half of 200x100
// is 260,250.
Button& AddButton(GameObject& parent, const std::string& name, Vec2 centre, const std::string& label) {
  GameObject& o = Box(parent, name, centre, {200, 100});
  o.AddComponent<Image>();
  AddText(o, "label", label);
  return o.AddComponent<Button>();
}

void BuildScreen(Engine& engine) {
  GameObject& root = engine.CreateUIObject("Screen");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>().referenceResolution = {720, 1280};
  Box(root, "Background", {360, 640}, {720, 1280}).AddComponent<Image>();
  Text& count = AddText(Box(root, "Count", {360, 200}, {200, 60}), "number", "0");
  AddButton(root, "PlayButton", {360, 300}, "Play").OnClick.Add(&count, [&count] {
    count.text = std::to_string(std::stoi(count.text) + 1);
  });
  // Item#1 and Item#2 count in reading order, so A is the first although it is made second; it is
  // also drawn last, which is what a bare Item finds.
  AddButton(root, "Item", {500, 600}, "B");
  AddButton(root, "Item", {200, 600}, "A");
  GameObject& faded = Box(root, "Faded", {360, 750}, {200, 60});
  faded.AddComponent<CanvasGroup>().alpha = 0;
  faded.AddComponent<Image>();
  AddButton(root, "HintButton", {360, 1000}, "Hint");
  // Added after HintButton and so drawn over it: the fog spans 800 to 1200 down the screen, the
  // button 950 to 1050.
  Box(root, "Fog", {360, 1000}, {720, 400}).AddComponent<Image>();
  AddText(Box(root, "Label", {360, 100}, {300, 60}), "text", "Hello");
}

struct Played {
  int result;
  std::string out, err;
};

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  Played Play(const std::string& script) {
    settings.fileName = "s.scenario";
    settings.dataDir = data.Path();
    settings.start = [this](Engine& engine) {
      ++starts;
      start(engine);
    };
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // A braced list is evaluated from left to right, so the script has finished before the streams
    // are read.
    Played run{RunScenarioText(script, settings, out, err), Read(out), Read(err)};
    std::fclose(out);
    std::fclose(err);
    return run;
  }
  static std::string Read(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    return text;
  }

  test::TempFolder data{"scenario"};
  ScenarioSettings settings;
  std::function<void(Engine&)> start = BuildScreen;
  int starts = 0;
};

TEST_F(ScenarioRunnerTest, ReportsTheFirstLineThatDoesNotHoldWithWhatWasFound) {
  struct Case {
    const char* script;
    const char* report;  // the start of the report on err
  };
  const Case cases[] = {
      {"wait 0.5\ntap Nothing\n", "s.scenario:2: expected Nothing shown, found no object named Nothing\n"},
      {"tap HintButton\n", "s.scenario:1: expected HintButton shown, found HintButton is covered by Fog\n"},
      {"# the label is no button\ntap Label\n",
       "s.scenario:2: expected Label to take the tap at 360,100, found Background takes it\n"},
      {"expect Faded\n", "s.scenario:1: expected Faded shown, found Faded is transparent"},
      {"expect-text Item#3 C\n", "s.scenario:1: expected Item#3 to read \"C\", found 2 shown\n"},
      {"expect-text PlayButton Stop\n", "s.scenario:1: expected PlayButton to read \"Stop\", found \"Play\"\n"},
      {"expect-not PlayButton\n", "s.scenario:1: expected PlayButton not shown, found it shown at 260,250 size 200x100\n"},
      {"until Nothing 0.5\n", "s.scenario:1: expected Nothing shown within 0.5 s, found no object named Nothing\n"},
      {"expect-scene GameScreen\n", "s.scenario:1: expected the scene \"GameScreen\", found "},
      {"expect-progress coin 50\n", "s.scenario:1: expected coin = 50, found 100\n"},
      {"stroke 1\n", "s.scenario:1: expected a shape to draw 1 step of, found no game screen\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Played run = Play(c.script);
    EXPECT_EQ(run.result, 1);
    // rfind from position 0 can only match at the start, so this tests a prefix and leaves the
    // rest of the report free.
    EXPECT_EQ(run.err.rfind(c.report, 0), 0u) << run.err;
    // The report goes on with what a tap could reach.
    EXPECT_NE(run.err.find("shown objects that take taps:\n  PlayButton"), std::string::npos);
  }
}

TEST_F(ScenarioRunnerTest, MalformedLinesAreReportedBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* report;
  };
  // Blank and comment lines are counted here too, which puts the bad line third in the first two
  // cases. A good first line, such as tap PlayButton, must not be played when a later one is
  // malformed.
  const Case cases[] = {
      {"wait 1\n# next\njump 3\n", "s.scenario:3: expected a command (wait, until, tap,"},
      {"wait 1\n\ntap\n", "s.scenario:3: expected an object name, found the end of the line\n"},
      {"tap   # a comment is no name\n", "s.scenario:1: expected an object name, found the end of the line\n"},
      {"expect Item#0\n", "s.scenario:1: expected NAME#K with K a whole number from 1, found \"Item#0\"\n"},
      {"tap PlayButton\nwait soon\n", "s.scenario:2: expected seconds, found \"soon\"\n"},
      {"wait -1\n", "s.scenario:1: expected seconds, found \"-1\"\n"},
      {"tap-at 10\n", "s.scenario:1: expected a coordinate, found the end of the line\n"},
      {"drag 10 10\n", "s.scenario:1: expected a coordinate, found the end of the line\n"},
      {"wheel 10 10 down\n", "s.scenario:1: expected a number of notches, found \"down\"\n"},
      {"stroke 0\n", "s.scenario:1: expected a number of steps from 1 or \"all\", found \"0\"\n"},
      {"back now\n", "s.scenario:1: expected the end of the line, found \"now\"\n"},
      {"shot ../outside\n", "s.scenario:1: expected a picture name of letters"},
      {"expect-progress coin\n", "s.scenario:1: expected a value, found the end of the line\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Played run = Play(c.script);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.err.rfind(c.report, 0), 0u) << run.err;
  }
  EXPECT_EQ(starts, 0);
}

TEST_F(ScenarioRunnerTest, TapsByNameAndReadingOrder) {
  // Three presses raise the count to 3: the drag from 300 to 420 stays inside the button, which
  // spans 260 to 460.
  Played run = Play(
      "tap PlayButton   # once\n"
      "tap-at 360 300\n"
      "drag 300 300 420 300\n"  // a press and release on the button, moved within it
      "expect-text Count 3\n"
      "expect-text Item#1 A\n"
      "expect-text Item#2 B\n"
      "expect-text Item A\n"  // without #K the topmost, drawn last
      "expect-not HintButton\n"
      "expect-not Faded\n"
      "expect Label\n"
      "list\n");
  EXPECT_EQ(run.result, 0) << run.err;
  EXPECT_NE(run.out.find("s.scenario:11: shown objects that take taps:\n"
                         "  PlayButton at 260,250 size 200x100 \"Play\"\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("  Item#1 at 100,550 size 200x100 \"A\"\n  Item#2 at 400,550 size 200x100 \"B\"\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("HintButton"), std::string::npos);
}

// A start that changes the store once without saving, as a game between its saves.
TEST_F(ScenarioRunnerTest, KillLosesWhatWasNotSavedWhileQuitAndBackgroundSave) {
  const std::filesystem::path marker = data.Path() / "started";
  start = [marker](Engine& engine) {
    BuildScreen(engine);
    // The start runs again after a restart or a kill, and the marker keeps it from writing 77 a
    // second time; otherwise a kill could not show that the value was lost.
    if (std::filesystem::exists(marker)) return;
    std::ofstream(marker) << "1";
    engine.store().SetString(DataManager::USER_DATA_KEY, R"({"coin":77})");
  };
  struct Case {
    const char* script;
    int result;
    const char* report;
  };
  // expect-progress sees what was saved: 100 while 77 is only set, and 77 once a restart or a
  // background has saved it. After a kill it is still 100. In the last case the line number runs
  // on across both kills.
  const Case cases[] = {
      {"expect-progress coin 100\n", 0, ""},  // not saved yet
      {"restart\nexpect-progress coin 77\n", 0, ""},
      {"background 1\nexpect-progress coin 77\n", 0, ""},
      {"kill\nexpect-progress coin 100\nexpect PlayButton\n", 0, ""},
      {"kill\nwait 1\nkill\nexpect Nothing\n", 1, "s.scenario:4: expected Nothing shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A 77 saved by one case would otherwise reach the next. Removing a file that does not exist
    // is no error, so the first pass needs nothing special.
    std::filesystem::remove(data.Path() / "store.db");
    std::filesystem::remove(data.Path() / "store.db-wal");
    std::filesystem::remove(marker);
    Played run = Play(c.script);
    EXPECT_EQ(run.result, c.result) << run.err;
    // An empty report matches any text, so the passing cases rest on the result and on the closing
    // line in out.
    EXPECT_EQ(run.err.rfind(c.report, 0), 0u) << run.err;
    if (c.result == 0) {
      EXPECT_NE(run.out.find("s.scenario: every line held\n"), std::string::npos) << run.out;
    }
  }
}

}  // namespace
}  // namespace ub
