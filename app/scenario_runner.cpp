/*
 * Plays a parsed scenario against the game and stops at the first command that does not hold,
 * printing what was expected and what was found. RunScenarioText parses, then RunScenario plays in
 * the calling process or, if the scenario has a kill, hands each life to a forked child. A Runner
 * owns the current life and passes commands to Step, whose helpers look at the game through
 * SceneQuery and act on it through PointerPlayer or the device. Settings that must outlast a
 * restart sit in the Runner, not in the life; after a kill a new Runner rebuilds the network and
 * ad fill from the earlier commands.
 */
#include "app/scenario_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <map>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "app/board_seed.h"
#include "app/game_life.h"
#include "app/pointer_player.h"
#include "app/scene_query.h"
#include "app/stored_progress.h"
#include "core/draw_processor.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/surface_renderer.h"
#include "engine/ui/button.h"
#include "game/game_screen_controller.h"
#include "online/nimbo_login.h"
#include "platform/json.h"
#include "player/data_manager.h"
#include "player/user_data_json.h"
#include "scenes/app_start.h"
#include "scenes/game_scene.h"
#include "services/local_ad_network.h"

namespace ub {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr size_t kLogLinesOnFailure = 12;

// Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1, and 0.005 s gives 0, so a very
// short time may run no frame.
int FramesFor(double seconds) { return int(std::llround(seconds * kFramesPerSecond)); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The format may use both numbers or just the first, as the surplus argument is ignored. Its
// conversions must be ones for doubles, and text beyond 63 characters is cut off.
std::string Format(const char* format, double a, double b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

std::string Place(const Rect& r) {
  return Format("at %.0f,%.0f", r.x, r.y) + Format(" size %.0fx%.0f", r.width, r.height);
}

// What the `list` command prints: one line per shown object that takes taps.
std::string ListText(const SceneQuery& query) {
  std::string text;
  for (const ShownObject& s : query.Tappable()) {
    text += "  " + s.object->name();
    // The same name#index form as ObjectName::ToString.
    if (s.nameIndex) text += "#" + std::to_string(s.nameIndex);
    text += " " + Place(s.rect);
    if (std::optional<std::string> t = SceneQuery::TextOf(*s.object)) text += " " + Quoted(*t);
    if (const Button* b = s.object->GetComponent<Button>(); b && !b->IsInteractable()) text += " (not interactable)";
    text += "\n";
  }
  return text.empty() ? "  (nothing shown takes taps)\n" : text;
}

// A member of a JSON value by dotted path; array members by index.
const Json* Member(const Json& root, const std::string& path) {
  // Walks down one key per turn and ends early with null at the first key that leads nowhere. With
  // "a.1.b" it takes member a, then array element 1, then its member b. The result points into
  // root, so it is valid only while root lives and is not changed.
  const Json* at = &root;
  size_t start = 0;
  while (at) {
    const size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (at->is_object()) {
      auto it = at->find(key);
      at = it == at->end() ? nullptr : &*it;
    } else if (at->is_array()) {
      size_t index = 0;
      auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
      // The whole key must be digits and within the array: "1x" stops short of the key's end and
      // an empty key fails to parse, so both give null.
      at = ec == std::errc() && end == key.data() + key.size() && index < at->size() ? &(*at)[index] : nullptr;
    } else {
      // A number, string, boolean or null has no members, so a path that goes on past one finds
      // nothing.
      at = nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

// Plays commands on lives of the game, one after another; `killPipe` (in a child) is
// where a kill says at which command it happened.
class Runner {
 public:
  // Keeps references to the scenario and the settings, so both must outlive the Runner. A negative
  // killPipe means there is no parent to carry on, and Kill then fails.
  Runner(const Scenario& scenario, const ScenarioSettings& settings, std::FILE* out, std::FILE* err, int killPipe)
      : scenario_(scenario), settings_(settings), out_(out), err_(err), killPipe_(killPipe) {}

  // Plays the commands from index `from` in a life of its own and returns 0 if all held, 1 at the
  // first that did not.
  int Run(size_t from) {
    // A life that starts after a kill finds the network as the commands before it left it.
    networkOn_ = settings_.networkOn;
    // The last setting before `from` wins. With "network off" at 0, a kill at 1 and `from` 2, the
    // new life starts offline; without an ad-fill command adFill_ stays unset.
    for (size_t i = 0; i < from; ++i)
      if (scenario_.commands[i].verb == ScenarioVerb::Network) networkOn_ = scenario_.commands[i].value == "on";
      else if (scenario_.commands[i].verb == ScenarioVerb::AdFill) adFill_ = scenario_.commands[i].value == "on";
    StartLife();
    for (size_t i = from; i < scenario_.commands.size(); ++i) {
      // Kill sends this index to the parent, so it must be set before Step.
      command_ = i;
      if (!Step(scenario_.commands[i])) return 1;
    }
    // The orderly end: the game is told to quit before its life is destroyed, as in a restart. A
    // failed command returns above without this.
    life_->Quit();
    life_.reset();
    std::fprintf(out_, "%s: every line held\n", settings_.fileName.c_str());
    return 0;
  }

 private:
  // Expects life_ to be empty already. make_unique builds the new life before the assignment would
  // free an old one, so without a reset first two lives would be open on the same data folder.
  void StartLife() {
    GameLife::Start start = [this](Engine& engine, BackendClient* backend, const OutsideServices& services) {
      // A start function in the settings takes the place of the whole StartGame call, and gets
      // neither the backend nor the outside services.
      if (settings_.start) settings_.start(engine);
      else StartGame(engine, settings_.assetsDir, backend, services);
    };
    life_ = std::make_unique<GameLife>(settings_.dataDir, settings_.assetsDir, settings_.storeStamp, settings_.seed,
                                       networkOn_, start, [this] { return BackendNowMs(); });
    if (adFill_) life_->ads().SetFill(*adFill_);  // the network of a new life fills as the last said
  }
  // The embedded backend's clock: the machine's, moved on by backend-next-day. Read on
  // the backend's worker thread.
  int64_t BackendNowMs() const {
    const int64_t system = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    // The offset is atomic because a command changes it on this thread while the backend reads the
    // clock on its own.
    return system + backendOffsetMs_.load();
  }
  // Tied to the life of this moment through a raw pointer, so make one for each use and do not
  // keep it over a restart.
  PointerPlayer Player() {
    return PointerPlayer(life_->engine(), life_->device(), [life = life_.get()] { life->WaitForBackend(); });
  }
  void Frames(int n) { Player().Frames(n); }

  // Returns false so that a check can end with `return Fail(...)`, which makes Run stop. It reads
  // the screen of the running life, so life_ must not be empty here.
  bool Fail(const ScenarioCommand& c, const std::string& expected, const std::string& found) {
    std::fprintf(err_, "%s:%d: expected %s, found %s\n", settings_.fileName.c_str(), c.line, expected.c_str(),
                 found.c_str());
    std::fprintf(err_, "shown objects that take taps:\n%s", ListText(SceneQuery(life_->engine())).c_str());
    const std::vector<LogLine>& lines = log_.Lines();
    if (!lines.empty()) {
      std::fprintf(err_, "the game's last log lines:\n");
      // Starts at the last twelve lines: with 20 lines it begins at index 8, with 5 at index 0.
      // The comparison comes first because the unsigned subtraction would wrap on a short log.
      for (size_t i = lines.size() > kLogLinesOnFailure ? lines.size() - kLogLinesOnFailure : 0; i < lines.size(); ++i)
        std::fprintf(err_, "  %s\n", lines[i].text.c_str());
    }
    return false;
  }

  // Returns false only through a failed check. Relies on the parser for the fields a verb needs,
  // such as at least one point for those that read points[0].
  bool Step(const ScenarioCommand& c) {
    switch (c.verb) {
      case ScenarioVerb::Wait: Frames(FramesFor(c.seconds)); return true;
      case ScenarioVerb::Until: return Until(c);
      case ScenarioVerb::Tap: return Tap(c);
      case ScenarioVerb::TapAt: {
        PointerPlayer player = Player();
        // Unlike Tap, this looks for no object first: the tap goes to the point, whatever is
        // there.
        player.Tap(SceneQuery(life_->engine()).ToScreen({c.points[0].x, c.points[0].y}));
        return true;
      }
      case ScenarioVerb::Drag: {
        PointerPlayer player = Player();
        const SceneQuery query(life_->engine());
        // One unbroken press: with three points it presses at the first, slides to the second and
        // the third, and lifts there. Canvas units are turned into screen positions on the way.
        player.Press(query.ToScreen({c.points[0].x, c.points[0].y}));
        for (size_t i = 1; i < c.points.size(); ++i) player.SlideTo(query.ToScreen({c.points[i].x, c.points[i].y}));
        player.Lift();
        return true;
      }
      case ScenarioVerb::Wheel:
        life_->device().Wheel(SceneQuery(life_->engine()).ToScreen({c.points[0].x, c.points[0].y}),
                              {0, float(c.seconds)});
        // A frame follows the input, so that the game can act on it before the next command looks.
        Frames(1);
        return true;
      case ScenarioVerb::ExpectOpened: {
        const std::vector<std::string>& opened = life_->device().openedUrls();
        const std::string last = opened.empty() ? "nothing" : Quoted(opened.back());
        // Only the latest address counts. The empty check must stay first, since back() on an
        // empty list is undefined.
        if (opened.empty() || opened.back() != c.text) return Fail(c, Quoted(c.text) + " opened last", last);
        return true;
      }
      case ScenarioVerb::Stroke: return Stroke(c);
      case ScenarioVerb::Back:
        life_->device().PressBack();
        Frames(1);
        return true;
      case ScenarioVerb::Background:
        // The app stops getting frames while away; its clock goes on.
        life_->device().Pause();
        // This frame comes before the clock is moved, so the game can take in the pause before the
        // time away passes; the one after Resume does the same for the return.
        Frames(1);
        life_->device().Advance(c.seconds);
        life_->device().Resume();
        Frames(1);
        return true;
      case ScenarioVerb::Restart:
        life_->Quit();
        // The old life must be gone before StartLife builds the next one on the same stored data.
        life_.reset();
        StartLife();
        return true;
      case ScenarioVerb::Kill: return Kill(c);
      case ScenarioVerb::Expect:
      case ScenarioVerb::ExpectNot: return Expect(c);
      case ScenarioVerb::ExpectText: return ExpectText(c);
      case ScenarioVerb::ExpectScene: {
        const Scene* scene = life_->engine().activeScene();
        const std::string found = scene ? Quoted(scene->name()) : "no scene";
        if (!scene || scene->name() != c.text) return Fail(c, "the scene " + Quoted(c.text), found);
        return true;
      }
      case ScenarioVerb::ExpectProgress: return ExpectProgress(c);
      case ScenarioVerb::SetProgress: return SetProgress(c);
      case ScenarioVerb::Shot: return Shot(c);
      case ScenarioVerb::Network:
        networkOn_ = c.value == "on";
        life_->SetNetwork(networkOn_);
        return true;
      case ScenarioVerb::ExpectSignedIn: {
        const NimboLogin* login = NimboLogin::Instance();
        // Without a login object the player counts as signed out.
        const bool in = login && login->isLoggedIn();
        if (in != (c.value == "in"))
          return Fail(c, c.value == "in" ? "the player signed in" : "the player signed out",
                      in ? "signed in" : "signed out");
        return true;
      }
      case ScenarioVerb::Type:
        life_->device().Type(c.text);
        Frames(1);
        return true;
      case ScenarioVerb::BackendNextDay: {
        constexpr int64_t kDayMs = 86'400'000;
        const int64_t now = BackendNowMs();
        // The division gives the number of the current day, one more times the day length is the
        // next midnight, and a minute is added. At day 2, 12:00, now is 216,000,000, the target
        // 259,260,000, and the offset grows by 43,260,000 (12 h 1 min). It is added, not assigned,
        // because now already contains the earlier offset; used again straight away, it moves on
        // another day.
        backendOffsetMs_ += (now / kDayMs + 1) * kDayMs + 60'000 - now;
        return true;
      }
      case ScenarioVerb::SeedPlayers: {
        std::string why;
        if (!SeedBoardPlayers(settings_.dataDir / "backend.db", c.steps, &why))
          return Fail(c, std::to_string(c.steps) + " players on the boards", why);
        return true;
      }
      case ScenarioVerb::Clipboard:
        life_->device().SetClipboardText(c.text);
        return true;
      case ScenarioVerb::Key: {
        static const std::map<std::string, EditKey> kKeys = {
            {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete}, {"left", EditKey::Left},
            {"right", EditKey::Right},         {"home", EditKey::Home},     {"end", EditKey::End},
            {"paste", EditKey::Paste},         {"enter", EditKey::Enter}};
        // at() throws for a name that is not in the table, so a key added to the language needs an
        // entry here too.
        life_->device().PressKey(kKeys.at(c.value));
        Frames(1);
        return true;
      }
      case ScenarioVerb::Resize:
        life_->device().SetScreenSize({int(c.points[0].x), int(c.points[0].y)});
        // Shot builds the renderer for the screen size it finds and then reuses it, so it has to
        // be dropped when the size changes.
        renderer_.reset();  // the next picture has the new size
        Frames(1);
        return true;
      case ScenarioVerb::ExpectLog: {
        int count = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds one. A count of 0
        // checks that the text was not logged.
        for (const LogLine& line : log_.Lines()) count += line.text.find(c.text) != std::string::npos;
        if (count != c.steps)
          return Fail(c, std::to_string(c.steps) + " log lines with " + Quoted(c.text), std::to_string(count));
        return true;
      }
      case ScenarioVerb::AdClose: return AdClose(c);
      case ScenarioVerb::AdWatch: return AdWatch(c);
      case ScenarioVerb::AdFill:
        // Remembered as well as applied, since a restart builds a new ad network that has to be
        // told again.
        adFill_ = c.value == "on";
        life_->ads().SetFill(*adFill_);
        return true;
      case ScenarioVerb::List:
        std::fprintf(out_, "%s:%d: shown objects that take taps:\n%s", settings_.fileName.c_str(), c.line,
                     ListText(SceneQuery(life_->engine())).c_str());
        return true;
    }
    return true;
  }

  // As a player: taps the close button of the ad on screen.
  bool AdClose(const ScenarioCommand& c) {
    const SceneQuery query(life_->engine());
    std::string why;
    // The button is found by name like any shown object, so this fails both without an ad and
    // while the ad does not show its button yet.
    std::optional<ShownObject> close = query.Find({kAdCloseButton}, why);
    if (!close) return Fail(c, "an ad with its close button shown", why);
    Player().Tap(close->centreScreen);
    Frames(1);
    return true;
  }

  // As a player who watches the video on screen to its end and then closes it.
  bool AdWatch(const ScenarioCommand& c) {
    LocalAdNetwork& ads = life_->ads();
    if (ads.showing() != LocalAdNetwork::Showing::RewardedVideo) return Fail(c, "a rewarded video shown", "none");
    // One second more than the video's length, so that rounding or a late start does not fail the
    // command; a 5 s video gets up to 360 frames.
    const int limit = FramesFor(ads.config().videoSeconds + 1);
    for (int i = 0; i < limit && !ads.videoWatched(); ++i) Frames(1);
    if (!ads.videoWatched()) return Fail(c, "the video to play to its end", "it still playing");
    // One more frame between the end of the video and the search for the close button. A failure
    // in AdClose is reported with the line of this command.
    Frames(1);
    return AdClose(c);
  }

  // Looks before running a frame, so an object already shown costs no time. With 0.5 s it runs at
  // most 30 frames and looks 31 times; with 0 s it looks once.
  bool Until(const ScenarioCommand& c) {
    const int frames = FramesFor(c.seconds);
    std::string why;
    for (int i = 0;; ++i) {
      if (SceneQuery(life_->engine()).Find(c.object, why)) return true;
      // Tested after the look, so the last frame's result is seen too. The loop ends on equality,
      // so the seconds must not be negative.
      if (i == frames) break;
      Frames(1);
    }
    // `why` comes from the last look, so the message tells the state at the end of the wait.
    return Fail(c, c.object.ToString() + " shown within " + Format("%g s", c.seconds, 0), why);
  }

  bool Tap(const ScenarioCommand& c) {
    const SceneQuery query(life_->engine());
    std::string why;
    std::optional<ShownObject> target = query.Find(c.object, why);
    if (!target) return Fail(c, c.object.ToString() + " shown", why);
    GameObject* hit = query.HitAt(target->centreScreen);
    // The object may be shown and yet covered. What lies at its centre has to be the object itself
    // or something under it, such as a button's label; otherwise the tap would go elsewhere and
    // the command fails, naming what takes it.
    if (!SceneQuery::IsSelfOrUnder(hit, *target->object)) {
      // The centre in the units of the list and of tap-at, while the tap itself uses the screen
      // position.
      const Vec2 centre{target->rect.x + target->rect.width / 2, target->rect.y + target->rect.height / 2};
      return Fail(c, c.object.ToString() + " to take the tap " + Format("at %.0f,%.0f", centre.x, centre.y),
                  hit ? hit->name() + " takes it" : "nothing takes it");
    }
    Player().Tap(target->centreScreen);
    return true;
  }

  // Draws the next steps of a solution that continues the current stroke. A step is the line
  // between two neighbouring dots, so n dots make n - 1 steps.
  bool Stroke(const ScenarioCommand& c) {
    GameObject* root = life_->engine().FindRoot(kGameScene);
    auto* controller = root ? root->GetComponent<GameScreenController>() : nullptr;
    Ref<DrawProcessor> processor = controller ? controller->drawProcessor : Ref<DrawProcessor>();
    const std::string wanted = c.steps ? std::to_string(c.steps) + " step" + (c.steps == 1 ? "" : "s") : "the rest";
    if (!processor || !processor->shape) return Fail(c, "a shape to draw " + wanted + " of", "no game screen");
    if (processor->drawState == DrawState::Finished) return Fail(c, "a shape to draw " + wanted + " of", "it complete");
    std::vector<int> dots = RestOfSolution(*processor);
    if (dots.size() < 2) return Fail(c, "a solution from the current stroke", "none");
    const size_t left = dots.size() - 1;
    if (c.steps && size_t(c.steps) > left)
      return Fail(c, wanted + " left to draw", std::to_string(left));
    // One dot more than the steps, because the first dot is where the stroke stands. With 6 dots
    // left there are 5 steps; asked for 2, it keeps 3 dots. Zero keeps them all.
    if (c.steps) dots.resize(size_t(c.steps) + 1);
    // An empty chain counts as 0 steps; subtracting 1 from its size would wrap round.
    const size_t before = processor->dotChain.empty() ? 0 : processor->dotChain.size() - 1;
    Player().Draw(*processor->shape, dots);
    // Drawing runs the game, which may remove the screen and its processor, so the reference is
    // tested again before use.
    if (!processor) return true;  // the screen went on; nothing left to check
    // Compares the chain's growth, not its length: from 4 dots to 6 is 5 - 3 = 2 steps. This
    // catches a step the game did not accept.
    const size_t drawn = (processor->dotChain.empty() ? 0 : processor->dotChain.size() - 1) - before;
    if (drawn != dots.size() - 1)
      return Fail(c, std::to_string(dots.size() - 1) + " steps drawn", std::to_string(drawn));
    return true;
  }

  // Ends the process as the system would, with no Quit and no destructors, so the next life finds
  // only what was already stored.
  bool Kill(const ScenarioCommand& c) {
    if (killPipe_ < 0) return Fail(c, "a game in a process of its own to kill", "none");
    const std::string index = std::to_string(command_);
    // SIGKILL throws away unwritten stdio buffers, so the output so far has to go out first.
    std::fflush(out_);
    std::fflush(err_);
    // The index must be in the pipe before the signal: RunInChildren takes a SIGKILL without one
    // for a crash and does not go on.
    if (write(killPipe_, index.data(), index.size()) != ssize_t(index.size()))
      return Fail(c, "to tell the next life where to go on", "a broken pipe");
    raise(SIGKILL);
    return false;  // not reached
  }

  bool Expect(const ScenarioCommand& c) {
    std::string why;
    std::optional<ShownObject> found = SceneQuery(life_->engine()).Find(c.object, why);
    if (c.verb == ScenarioVerb::Expect && !found) return Fail(c, c.object.ToString() + " shown", why);
    if (c.verb == ScenarioVerb::ExpectNot && found)
      return Fail(c, c.object.ToString() + " not shown", "it shown " + Place(found->rect));
    return true;
  }

  bool ExpectText(const ScenarioCommand& c) {
    std::string why;
    std::optional<ShownObject> found = SceneQuery(life_->engine()).Find(c.object, why);
    const std::string expected = c.object.ToString() + " to read " + Quoted(c.text);
    if (!found) return Fail(c, expected, why);
    std::optional<std::string> text = SceneQuery::TextOf(*found->object);
    if (!text) return Fail(c, expected, "no text on or under it");
    // The whole text has to match, including case and spaces; a part is not enough.
    if (*text != c.text) return Fail(c, expected, Quoted(*text));
    return true;
  }

  bool ExpectProgress(const ScenarioCommand& c) {
    const std::string expected = c.text + " = " + c.value;
    // Reads the store, not the running game's memory, so progress that has not been saved yet does
    // not count.
    const StoredProgress progress = ReadStoredProgress(settings_.dataDir);
    if (progress.state == StoredProgress::State::NoStore) return Fail(c, expected, progress.error);
    if (progress.state == StoredProgress::State::Unreadable)
      return Fail(c, expected, "an unreadable record (" + progress.error + ")");
    std::optional<Json> record = ParseJson(progress.text);
    const Json* member = record ? Member(*record, c.text) : nullptr;
    if (!member) return Fail(c, expected, "no member " + c.text + " in " + progress.text);
    // A value that is no JSON text means that string.
    std::optional<Json> want = ParseJson(c.value);
    // A value of 5 is compared as a number and differs from the string "5"; a word such as abc
    // does not parse and is compared as a string.
    if (*member != want.value_or(Json(c.value))) return Fail(c, expected, member->dump());
    return true;
  }

  // The running game's record with one member changed, read back as the game reads a
  // stored record and saved; screens show it when they next refresh.
  bool SetProgress(const ScenarioCommand& c) {
    const std::string expected = "to set " + c.text + " to " + c.value;
    DataManager* manager = DataManager::Instance();
    if (!manager) return Fail(c, expected, "no data manager");
    std::optional<Json> record = ParseJson(WriteUserData(manager->userData));
    // The cast is allowed because the record is a local, non-const copy. Only a member that is
    // already there can be set; none is added.
    Json* member = record ? const_cast<Json*>(Member(*record, c.text)) : nullptr;
    if (!member) return Fail(c, expected, "no member " + c.text);
    std::optional<Json> value = ParseJson(c.value);
    *member = value.value_or(Json(c.value));
    UserDataReading reading = ReadUserData(DumpJson(*record));
    // A repair would mean that the game changed the record, and the scenario would go on with
    // something other than what it asked for. The check comes before the assignment, so a refused
    // record leaves the running game as it was.
    if (!reading.readable || !reading.repairs.empty())
      return Fail(c, expected, "a record the game would not take as it is: " + DumpJson(*record));
    manager->userData = std::move(reading.userData);
    if (!manager->SaveUserData()) return Fail(c, expected, "the store could not save it");
    return true;
  }

  bool Shot(const ScenarioCommand& c) {
    const std::filesystem::path file = settings_.screenshotDir / (c.text + ".png");
    // Made at the first shot and kept for later ones, over restarts too, until a resize drops it.
    if (!renderer_) renderer_ = std::make_unique<SurfaceRenderer>(life_->device().ScreenSize());
    if (!renderer_->ok()) return Fail(c, "to draw " + file.string(), "no renderer");
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, saving the picture fails
    // below and reports it.
    std::filesystem::create_directories(settings_.screenshotDir, error);
    // Drawn now, without a frame: a picture does not move the game on.
    renderer_->Draw(life_->engine());
    if (!renderer_->SavePng(file)) return Fail(c, "to write " + file.string(), "it cannot be written");
    return true;
  }

  const Scenario& scenario_;
  const ScenarioSettings& settings_;
  std::FILE* out_;
  std::FILE* err_;
  // Negative when the game runs in the caller's own process.
  int killPipe_;
  bool networkOn_ = true;
  // Empty until an ad-fill command is met; until then a new life keeps its ad network's own
  // setting.
  std::optional<bool> adFill_;
  std::atomic<int64_t> backendOffsetMs_{0};  // kept across the lives of a scenario
  size_t command_ = 0;
  // Declared before life_, so it is there before the first life starts and is destroyed after the
  // last one ends.
  LogCapture log_;
  // Members are destroyed in reverse order, so the life goes before backendOffsetMs_, which its
  // clock callback reads.
  std::unique_ptr<GameLife> life_;
  std::unique_ptr<SurfaceRenderer> renderer_;
};

// Each life in a child process. A life that ends by SIGKILL after naming its command goes
// on in a new child from the command after it.
int RunInChildren(const Scenario& scenario, const ScenarioSettings& settings, std::FILE* out, std::FILE* err) {
  // Index of the first command for the next child. It grows with every kill, so the loop comes to
  // an end.
  size_t from = 0;
  for (;;) {
    // fork copies unwritten buffers too; without the flush the same text could be printed by both
    // processes.
    std::fflush(out);
    std::fflush(err);
    int fds[2];
    if (pipe(fds) != 0) {
      std::fprintf(err, "%s: cannot start the game's process (%s)\n", settings.fileName.c_str(), strerror(errno));
      return 1;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      std::fprintf(err, "%s: cannot start the game's process (%s)\n", settings.fileName.c_str(), strerror(errno));
      close(fds[0]);
      close(fds[1]);
      return 1;
    }
    if (pid == 0) {
      close(fds[0]);
      int result = 1;
      {
        Runner runner(scenario, settings, out, err, fds[1]);
        result = runner.Run(from);
      }
      std::fflush(out);
      std::fflush(err);
      // The child must end here, or it would go on into the parent's code below.
      std::exit(result);
    }
    // The parent has to close its writing end, since read reports the end of the pipe only when no
    // process holds one open.
    close(fds[1]);
    std::string said;
    char buffer[64];
    // Reads until the child's end of the pipe closes, which happens when it exits or dies. An
    // interrupted read is tried again.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      said.append(buffer, size_t(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    size_t killedAt = 0;
    auto [end, ec] = std::from_chars(said.data(), said.data() + said.size(), killedAt);
    // Accepts only a number that fills the whole message, so an empty or broken one does not count
    // as a kill command.
    const bool named = !said.empty() && ec == std::errc() && end == said.data() + said.size();
    // Needs both the signal and the index, so a SIGKILL from elsewhere is reported as a death
    // below. A kill at index 4 goes on from 5; if that was the last command, the next child just
    // starts the game, quits it and reports success.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && named && killedAt < scenario.commands.size()) {
      from = killedAt + 1;
      continue;
    }
    // The child's own result, with its failure already printed by the child.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::fprintf(err, "%s: the game's process died (signal %d)\n", settings.fileName.c_str(),
                 WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return 1;
  }
}

}  // namespace

int RunScenario(const Scenario& scenario, const ScenarioSettings& settings, std::FILE* out, std::FILE* err) {
  // A kill ends the whole process, so only such scenarios pay for children; the others run in the
  // caller's process, with -1 for no pipe.
  if (scenario.HasKill()) return RunInChildren(scenario, settings, out, err);
  Runner runner(scenario, settings, out, err, -1);
  return runner.Run(0);
}

int RunScenarioText(std::string_view text, const ScenarioSettings& settings, std::FILE* out, std::FILE* err) {
  ScenarioParse parse = ParseScenario(text);
  // A malformed line ends it here, before a life is started. The message carries the same file and
  // line prefix as a failed command.
  if (parse.error) {
    std::fprintf(err, "%s:%d: %s\n", settings.fileName.c_str(), parse.error->line, parse.error->message.c_str());
    return 1;
  }
  return RunScenario(parse.scenario, settings, out, err);
}

}  // namespace ub
