#pragma once
// Plays a scenario on the headless device as a person would and checks what it shows.
// Time moves only by the commands, 60 frames a second of game time, so runs repeat
// exactly. A scenario with `kill` plays each life of the game in a child process that
// the kill ends with SIGKILL, so nothing the kill would lose is saved.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/scenario_parser.h"

namespace ub {

class Engine;

struct ScenarioSettings {
  std::string fileName = "scenario";  // the FILE of "FILE:LINE: " in reports
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::filesystem::path screenshotDir = ".";
  uint64_t seed = 1;
  std::string storeStamp = "scenario";  // names a damaged store moved aside
  bool networkOn = true;  // false: as --offline, until a "network on"
  // Starts the game on a fresh engine; the game's own start-up when empty.
  std::function<void(Engine&)> start;
};

// 0 when every line held; 1 at the first line that did not, or at a malformed line before
// anything ran. Reports go to `err`, what `list` prints to `out`.
int RunScenario(const Scenario& scenario, const ScenarioSettings& settings, std::FILE* out, std::FILE* err);
int RunScenarioText(std::string_view text, const ScenarioSettings& settings, std::FILE* out, std::FILE* err);

}  // namespace ub
