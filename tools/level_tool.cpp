/*
 * Parses the tool's command line, runs the verb and turns the outcome into an exit status. Solve
 * and Validate are handled here: both load files through ReadLevelFile, then hand the shapes to
 * the hint calculator or the pack checks. The other verbs are passed on with the verb itself
 * removed. Results go to out and complaints to err, so a caller can read the answer apart from the
 * errors.
 */
#include "tools/level_tool.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/hint_calculator.h"
#include "tools/content_commands.h"
#include "tools/level_file.h"

namespace ub {
namespace {

constexpr const char* kUsage =
    "usage: unbroken-levels solve FILE [--shape ID] [--stroke 3,4,5]\n"
    "       unbroken-levels validate FILES...   (pack assets, shape files or the master data)\n"
    "       unbroken-levels render FILE --shape ID --out FILE.png [--size PIXELS]\n"
    "       unbroken-levels convert-xflow SOURCES... --pack-id N --pack-name NAME [--out FILE]\n"
    "       unbroken-levels generate [--pack ID]... [--seed N] [--out DIR] [--report]\n";

// The whole text must be one number that fits an int: "", "12a", "+5" and " 5" all give nullopt.
// "-3" is accepted, so range checks are left to the caller.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "3,4,5" -> {3, 4, 5}; "" -> {}; nullopt on anything else.
std::optional<std::vector<int>> ParseStroke(std::string_view text) {
  std::vector<int> dots;
  if (text.empty()) return dots;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // On the last piece comma is npos, and substr cuts the oversized length at the end of the
    // text. For "3," the second piece starts at the end and is empty, so ParseInt refuses it and
    // with it the whole stroke.
    std::optional<int> dot = ParseInt(text.substr(start, comma - start));
    if (!dot) return std::nullopt;
    dots.push_back(*dot);
    if (comma == std::string_view::npos) return dots;
    start = comma + 1;
  }
}

std::string Join(const std::vector<int>& dots) {
  std::string text;
  for (int dot : dots) text += (text.empty() ? "" : " ") + std::to_string(dot);
  return text;
}

void PrintErrors(const LevelFile& file, std::ostream& err) {
  for (const std::string& e : file.errors) err << e << "\n";
}

// Reads the options first, then the file, then checks the stroke against the chosen shape, because
// each step needs what the one before it found.
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string path;
  std::optional<int> shapeId;
  std::vector<int> stroke;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option given last, without its value, matches neither option branch and is reported as an
    // unexpected argument.
    bool hasValue = i + 1 < args.size();
    if (arg == "--shape" && hasValue) {
      shapeId = ParseInt(args[++i]);
      // The comma operator prints the message and then yields 2 as the return value; the same form
      // is used throughout.
      if (!shapeId) return err << "--shape needs a shape id\n" << kUsage, 2;
    } else if (arg == "--stroke" && hasValue) {
      std::optional<std::vector<int>> dots = ParseStroke(args[++i]);
      if (!dots) return err << "--stroke needs dot ids separated by commas, like 3,4,5\n", 2;
      stroke = std::move(*dots);
    } else if (arg.starts_with("--") || !path.empty()) {
      return err << "unexpected argument " << arg << "\n" << kUsage, 2;
    } else {
      path = arg;
    }
  }
  if (path.empty()) return err << kUsage, 2;

  LevelFile file = ReadLevelFile(path);
  if (!file.readable) return PrintErrors(file, err), 1;
  // Can be decided only after reading, as the file tells whether it holds a single shape.
  if (!shapeId && !file.singleShape) return err << "a pack holds several shapes: name one with --shape ID\n", 2;
  const ShapeData* shape = nullptr;
  // Keeps the first match. The pointer looks into file.pack, so file must outlive its use.
  for (const ShapeData& s : file.pack.shapeDatas)
    if (!shapeId || s.shapeId == *shapeId) shape = shape ? shape : &s;
  if (!shape) {
    PrintErrors(file, err);  // it may have been left out as unplayable
    return err << path << ": no playable shape " << (shapeId ? std::to_string(*shapeId) : "") << "\n", 1;
  }
  // Dots count from 0: a shape with 5 dots takes 0 to 4.
  for (int dot : stroke) {
    if (dot < 0 || dot >= shape->nPoint())
      return err << "--stroke: dot " << dot << " does not exist (the shape has " << shape->nPoint() << " dots)\n", 2;
  }
  HintCalculator calculator;
  calculator.SetupShape(*shape);
  std::vector<int> solution;
  const bool found = calculator.CanGoByChain(stroke, solution);
  // A refusal with nothing in hand means the stroke itself is impossible, not unfinishable.
  if (!found && solution.empty() && !stroke.empty())
    return err << "--stroke: not a stroke of this shape (a step along no edge, against an arrow, or over a full "
                  "edge)\n",
           2;
  // A shape or stroke that cannot be finished prints "none" and still returns 0, because that is a
  // valid answer to the question.
  out << (found ? Join(solution) : "none") << "\n";
  return 0;
}

int Validate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return err << kUsage, 2;
  // Problems add up the reader's errors and the pack checks' lines over all files; one is enough
  // for status 1. Shapes count only those the reader kept.
  int problems = 0, shapes = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    LevelFile file = ReadLevelFile(args[i]);
    PrintErrors(file, err);
    problems += int(file.errors.size());
    // The errors of such a file are already printed and counted, and there are no shapes to check.
    if (file.masterData || !file.readable) continue;
    std::string where = args[i] + (file.singleShape ? "" : ", pack \"" + file.pack.name + "\" (id " +
                                                             std::to_string(file.pack.packId) + ")");
    shapes += file.pack.nShape();
    for (const std::string& line : FindPackProblems(file.pack, where)) {
      err << line << "\n";
      ++problems;
    }
  }
  out << shapes << " well-formed shapes in " << args.size() - 1 << " files, " << problems << " problems\n";
  return problems ? 1 : 0;
}

}  // namespace

// Solve and Validate get the full list and start at index 1; the verbs below them get rest, which
// starts at their first own argument.
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return err << kUsage, 2;
  if (args[0] == "solve") return Solve(args, out, err);
  if (args[0] == "validate") return Validate(args, out, err);
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "render") return RunRender(rest, out, err);
  if (args[0] == "convert-xflow") return RunConvertXFlow(rest, out, err);
  if (args[0] == "generate") return RunGenerate(rest, out, err);
  if (args[0] == "--help" || args[0] == "help") return out << kUsage, 0;
  return err << "unknown command " << args[0] << "\n" << kUsage, 2;
}

}  // namespace ub
