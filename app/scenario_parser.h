#pragma once
// The scenario language: one command a line, `#` starts a comment, blank lines are
// skipped. Parsing checks every line before anything runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ub {

// An object by name; `index` 0 means the topmost shown one, K the K-th shown in reading order.
struct ObjectName {
  std::string name;
  int index = 0;
  std::string ToString() const { return index ? name + "#" + std::to_string(index) : name; }
};

enum class ScenarioVerb {
  Wait,          // seconds
  Until,         // object, seconds
  Tap,           // object
  TapAt,         // points (one)
  Drag,          // points (two or more)
  Stroke,        // steps (0: all)
  Back,
  Background,    // seconds
  Restart,
  Kill,
  Expect,        // object
  ExpectNot,     // object
  ExpectText,    // object, text
  ExpectScene,   // text
  ExpectProgress,  // text (the dotted path), value
  SetProgress,   // text (the dotted path), value
  Shot,          // text (file name without .png)
  List,
  Network,       // value: "on" or "off"
  ExpectSignedIn,  // value: "in" or "out"
  Resize,        // points (one): the window's new size in pixels
  ExpectLog,     // steps (the count), text
  AdClose,       // the close button of the ad on screen
  AdWatch,       // the video on screen to its end, then its close button
  AdFill,        // value: "on" or "off"
  Wheel,         // points (one), seconds: the notches turned (y > 0 away from the user)
  ExpectOpened,  // text: the address the device was last asked to open
  Type,          // text: typed into the field that has the keyboard
  Key,           // value: an editing key (backspace, delete, left, right, home, end, paste, enter)
  Clipboard,     // text: put on the device's clipboard
  SeedPlayers,   // steps: other players put on the boards of the backend file
  BackendNextDay,  // the embedded backend's clock moves to 00:01 UTC of its next day
};

struct ScenarioPoint {
  float x = 0, y = 0;  // canvas reference units, from the top left, y down
};

struct ScenarioCommand {
  int line = 0;
  ScenarioVerb verb = ScenarioVerb::List;
  ObjectName object;
  double seconds = 0;
  int steps = 0;
  std::vector<ScenarioPoint> points;
  std::string text;
  std::string value;
};

struct ScenarioError {
  int line = 0;
  std::string message;  // "expected ..., found ..."
};

struct Scenario {
  std::vector<ScenarioCommand> commands;
  bool HasKill() const;
};

// The commands, or the first malformed line.
struct ScenarioParse {
  Scenario scenario;
  std::optional<ScenarioError> error;
};
ScenarioParse ParseScenario(std::string_view text);

}  // namespace ub
