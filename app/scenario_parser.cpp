/*
 * Turns the text of a scenario into a list of commands, at most one a line. ParseScenario cuts the
 * lines, a LineReader hands out the words of one, and Parse picks the arguments by the first word.
 * The helpers between them check each argument and throw a Fault, which ParseScenario catches and
 * returns as an error with the line number. Reading stops at the first such line. All commands
 * share one struct, so a field such as `seconds`, `steps` or `value` means what the verb makes of
 * it.
 */
#include "app/scenario_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ub {
namespace {

// For `until` without a time; the other commands that wait must name theirs.
constexpr double kDefaultUntilSeconds = 10;

// The carriage return counts as a blank, so files with Windows line ends read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one line word by word; a word that starts with `#` ends the line.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  // Only a `#` at the start of a word is a comment, so `tap Button#2 # again` gives `tap` and
  // `Button#2`, then nothing. The word is a view into the scenario's text, not a copy.
  std::optional<std::string_view> Word() {
    if (AtEnd()) return std::nullopt;
    const size_t start = at_;
    while (at_ < line_.size() && !IsSpace(line_[at_])) ++at_;
    return line_.substr(start, at_ - start);
  }
  // Moves past blanks as it looks, so asking twice gives the same answer and a false one means
  // Word has a word to give.
  bool AtEnd() {
    SkipSpace();
    return at_ >= line_.size() || line_[at_] == '#';
  }
  // Everything after the separating blanks, comments included, without trailing blanks.
  std::string Rest() {
    while (at_ < line_.size() && IsSpace(line_[at_])) ++at_;
    std::string_view rest = line_.substr(at_);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    // The line is used up, so the check for extra words at the end of Parse passes.
    at_ = line_.size();
    return std::string(rest);
  }

 private:
  void SkipSpace() {
    while (at_ < line_.size() && IsSpace(line_[at_])) ++at_;
  }
  std::string_view line_;
  size_t at_ = 0;
};

// Thrown by the argument readers and caught in ParseScenario, which knows the line number; nothing
// of it leaves this code.
struct Fault {
  std::string message;
};

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// The whole word has to be a number: `1.5` is taken, `1.5s` and `+5` are not. from_chars also
// accepts `inf` and `nan`, which is why the value must be finite.
std::optional<double> Number(std::string_view word) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double Seconds(LineReader& reader, const char* what) {
  std::optional<std::string_view> word = reader.Word();
  if (!word) throw Fault{std::string("expected ") + what + ", found the end of the line"};
  std::optional<double> s = Number(*word);
  // From 0 to 86400, a whole day, both ends included.
  if (!s || *s < 0 || *s > 24 * 3600) throw Fault{std::string("expected ") + what + ", found " + Quoted(*word)};
  return *s;
}

ObjectName Object(LineReader& reader) {
  std::optional<std::string_view> word = reader.Word();
  if (!word) throw Fault{"expected an object name, found the end of the line"};
  ObjectName object;
  // `Button#2` is split into the name and the index 2. Without a `#` the whole word is the name
  // and the index keeps its default.
  const size_t hash = word->find('#');
  object.name = std::string(word->substr(0, hash));
  if (object.name.empty()) throw Fault{"expected an object name, found " + Quoted(*word)};
  if (hash != std::string_view::npos) {
    std::string_view k = word->substr(hash + 1);
    auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), object.index);
    // Refuses `Button#`, `Button#0` and `Button#2#3`; the last because the number has to reach the
    // end of the word.
    if (ec != std::errc() || end != k.data() + k.size() || object.index < 1)
      throw Fault{"expected NAME#K with K a whole number from 1, found " + Quoted(*word)};
  }
  return object;
}

ScenarioPoint Point(LineReader& reader) {
  ScenarioPoint point;
  // Two words, x then y, each within a million either way; negative and fractional values are
  // taken.
  for (float* coordinate : {&point.x, &point.y}) {
    std::optional<std::string_view> word = reader.Word();
    if (!word) throw Fault{"expected a coordinate, found the end of the line"};
    std::optional<double> value = Number(*word);
    if (!value || std::fabs(*value) > 1e6) throw Fault{"expected a coordinate, found " + Quoted(*word)};
    *coordinate = float(*value);
  }
  return point;
}

// A screenshot becomes a file in the screenshot folder, so its name may not lead elsewhere.
std::string ShotName(LineReader& reader) {
  std::optional<std::string_view> word = reader.Word();
  if (!word) throw Fault{"expected a picture name, found the end of the line"};
  // No slash passes, and the check below refuses a leading dot, so neither `../x` nor `..` can be
  // a name. A word is never empty, so `front()` has a character.
  const bool plain = std::all_of(word->begin(), word->end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
  if (!plain || word->front() == '.')
    throw Fault{"expected a picture name of letters, digits, '_', '-' and '.', found " + Quoted(*word)};
  return std::string(*word);
}

std::string Word(LineReader& reader, const char* what) {
  std::optional<std::string_view> word = reader.Word();
  if (!word) throw Fault{std::string("expected ") + what + ", found the end of the line"};
  return std::string(*word);
}

// Reads the arguments its verb takes, in order, and throws on the first that does not fit. Fields
// the verb does not use keep their defaults.
ScenarioCommand Parse(std::string_view verb, LineReader& reader) {
  ScenarioCommand c;
  if (verb == "wait") {
    c.verb = ScenarioVerb::Wait;
    c.seconds = Seconds(reader, "seconds");
  } else if (verb == "until") {
    c.verb = ScenarioVerb::Until;
    c.object = Object(reader);
    c.seconds = reader.AtEnd() ? kDefaultUntilSeconds : Seconds(reader, "seconds");
  } else if (verb == "tap") {
    c.verb = ScenarioVerb::Tap;
    c.object = Object(reader);
  } else if (verb == "tap-at") {
    c.verb = ScenarioVerb::TapAt;
    c.points.push_back(Point(reader));
  } else if (verb == "drag") {
    c.verb = ScenarioVerb::Drag;
    c.points.push_back(Point(reader));
    // At least two points, then as many as the line holds: `drag 10 20 30 40 50 60` gives three.
    // An odd count, as in `drag 10 20 30`, fails on the missing coordinate.
    do c.points.push_back(Point(reader));
    while (!reader.AtEnd());
  } else if (verb == "stroke") {
    c.verb = ScenarioVerb::Stroke;
    const std::string word = Word(reader, "a number of steps or \"all\"");
    // `all` leaves `steps` at its default; a written number has to be at least 1.
    if (word != "all") {
      auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), c.steps);
      if (ec != std::errc() || end != word.data() + word.size() || c.steps < 1)
        throw Fault{"expected a number of steps from 1 or \"all\", found " + Quoted(word)};
    }
  } else if (verb == "back") {
    c.verb = ScenarioVerb::Back;
  } else if (verb == "background") {
    c.verb = ScenarioVerb::Background;
    c.seconds = Seconds(reader, "seconds");
  } else if (verb == "restart") {
    c.verb = ScenarioVerb::Restart;
  } else if (verb == "kill") {
    c.verb = ScenarioVerb::Kill;
  } else if (verb == "expect" || verb == "expect-not") {
    c.verb = verb == "expect" ? ScenarioVerb::Expect : ScenarioVerb::ExpectNot;
    c.object = Object(reader);
  } else if (verb == "expect-text") {
    c.verb = ScenarioVerb::ExpectText;
    c.object = Object(reader);
    // May be empty, unlike the other texts taken to the end of a line: `expect-text Title` expects
    // no text.
    c.text = reader.Rest();
  } else if (verb == "expect-scene") {
    c.verb = ScenarioVerb::ExpectScene;
    c.text = Word(reader, "a scene name");
  } else if (verb == "expect-progress") {
    c.verb = ScenarioVerb::ExpectProgress;
    c.text = Word(reader, "a dotted path");
    // Takes the rest of the line as it is, so values may hold blanks. A comment cannot follow: `3
    // # lives` is the value, not 3.
    c.value = reader.Rest();
    if (c.value.empty()) throw Fault{"expected a value, found the end of the line"};
  } else if (verb == "set-progress") {
    c.verb = ScenarioVerb::SetProgress;
    c.text = Word(reader, "a dotted path");
    c.value = reader.Rest();
    if (c.value.empty()) throw Fault{"expected a value, found the end of the line"};
  } else if (verb == "shot") {
    c.verb = ScenarioVerb::Shot;
    c.text = ShotName(reader);
  } else if (verb == "list") {
    c.verb = ScenarioVerb::List;
  } else if (verb == "network") {
    c.verb = ScenarioVerb::Network;
    c.value = Word(reader, "on or off");
    if (c.value != "on" && c.value != "off") throw Fault{"expected on or off, found " + Quoted(c.value)};
  } else if (verb == "ad-close") {
    c.verb = ScenarioVerb::AdClose;
  } else if (verb == "ad-watch") {
    c.verb = ScenarioVerb::AdWatch;
  } else if (verb == "ad-fill") {
    c.verb = ScenarioVerb::AdFill;
    c.value = Word(reader, "on or off");
    if (c.value != "on" && c.value != "off") throw Fault{"expected on or off, found " + Quoted(c.value)};
  } else if (verb == "expect-signed-in" || verb == "expect-signed-out") {
    c.verb = ScenarioVerb::ExpectSignedIn;
    // Both verbs become ExpectSignedIn; the value tells which state is expected.
    c.value = verb == "expect-signed-in" ? "in" : "out";
  } else if (verb == "resize") {
    c.verb = ScenarioVerb::Resize;
    ScenarioPoint size = Point(reader);
    // Point reads fractions, so whole pixels are checked here: `720 1280` passes, `720.5 1280`
    // does not.
    if (size.x < 1 || size.y < 1 || size.x > 8192 || size.y > 8192 || size.x != std::floor(size.x) ||
        size.y != std::floor(size.y))
      throw Fault{"expected a window size of whole pixels from 1 to 8192"};
    c.points.push_back(size);
  } else if (verb == "expect-log") {
    c.verb = ScenarioVerb::ExpectLog;
    const std::string word = Word(reader, "a number of lines");
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), c.steps);
    // Zero is allowed here, unlike for `stroke`. A number too large for the field is an error from
    // from_chars and is refused as well.
    if (ec != std::errc() || end != word.data() + word.size() || c.steps < 0)
      throw Fault{"expected a number of lines from 0, found " + Quoted(word)};
    c.text = reader.Rest();
    if (c.text.empty()) throw Fault{"expected a text, found the end of the line"};
  } else if (verb == "expect-opened") {
    c.verb = ScenarioVerb::ExpectOpened;
    c.text = reader.Rest();
    if (c.text.empty()) throw Fault{"expected an address, found the end of the line"};
  } else if (verb == "wheel") {
    c.verb = ScenarioVerb::Wheel;
    c.points.push_back(Point(reader));
    const std::string word = Word(reader, "a number of notches");
    std::optional<double> notches = Number(word);
    if (!notches || std::fabs(*notches) > 100) throw Fault{"expected a number of notches, found " + Quoted(word)};
    // Not a time: the field carries the notches, so `wheel 100 200 -3` stores -3. Fractions are
    // kept, and the limit is 100 either way.
    c.seconds = *notches;
  } else if (verb == "type" || verb == "clipboard") {
    c.verb = verb == "type" ? ScenarioVerb::Type : ScenarioVerb::Clipboard;
    c.text = reader.Rest();
    if (c.text.empty()) throw Fault{"expected a text, found the end of the line"};
  } else if (verb == "seed-players") {
    c.verb = ScenarioVerb::SeedPlayers;
    const std::string word = Word(reader, "a number of players");
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), c.steps);
    if (ec != std::errc() || end != word.data() + word.size() || c.steps < 1 || c.steps > 100000)
      throw Fault{"expected a number of players from 1 to 100000, found " + Quoted(word)};
  } else if (verb == "backend-next-day") {
    c.verb = ScenarioVerb::BackendNextDay;
  } else if (verb == "key") {
    c.verb = ScenarioVerb::Key;
    c.value = Word(reader, "a key name");
    // The message below spells out the same names, so a new key goes in both.
    static constexpr const char* kKeys[] = {"backspace", "delete", "left", "right", "home", "end", "paste", "enter"};
    if (std::find(std::begin(kKeys), std::end(kKeys), c.value) == std::end(kKeys))
      throw Fault{"expected backspace, delete, left, right, home, end, paste or enter, found " + Quoted(c.value)};
  } else {
    // Lists the verbs by hand; a branch added above needs its word here too.
    throw Fault{"expected a command (wait, until, tap, tap-at, drag, stroke, back, background, restart, kill, "
                "expect, expect-not, expect-text, expect-scene, expect-progress, set-progress, shot, list, network, "
                "expect-signed-in, expect-signed-out, resize, expect-log, ad-close, ad-watch, ad-fill, wheel, expect-opened, "
                "type, key, clipboard, seed-players, backend-next-day), found " +
                Quoted(verb)};
  }
  // Words left over are an error, not ignored: `back now` fails on `now`. Commands that took the
  // rest of the line have none left.
  if (!reader.AtEnd()) {
    std::optional<std::string_view> extra = reader.Word();
    throw Fault{"expected the end of the line, found " + Quoted(extra.value_or(""))};
  }
  return c;
}

}  // namespace

bool Scenario::HasKill() const {
  return std::any_of(commands.begin(), commands.end(),
                     [](const ScenarioCommand& c) { return c.verb == ScenarioVerb::Kill; });
}

ScenarioParse ParseScenario(std::string_view text) {
  ScenarioParse result;
  int lineNumber = 0;
  while (!text.empty() || lineNumber == 0) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a line break this was the last line, and the empty text ends the loop. A break at
    // the very end adds no further line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    LineReader reader(line);
    // Blank and comment lines give no command but have been counted, so numbers match the file.
    if (reader.AtEnd()) continue;
    const std::string_view verb = *reader.Word();
    try {
      ScenarioCommand command = Parse(verb, reader);
      command.line = lineNumber;
      result.scenario.commands.push_back(std::move(command));
    } catch (const Fault& fault) {
      // The commands read before this line stay in the result, so a caller has to look at `error`
      // first.
      result.error = ScenarioError{lineNumber, fault.message};
      return result;
    }
  }
  return result;
}

}  // namespace ub
