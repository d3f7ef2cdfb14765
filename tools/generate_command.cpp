/*
 * Checks the whole generate command line before any work starts, then makes each pack in its own
 * task and takes the results in the order the packs were asked for. With a directory, each pack
 * goes to its own JSON file and a summary line to out; without one, the single pack's JSON is
 * printed. The status is 2 for a bad command line, 1 for a pack that came out short or could not
 * be written, otherwise 0.
 */
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "core/level_json.h"
#include "tools/content_commands.h"
#include "tools/level_generator.h"

namespace ub {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails the end test, while empty or overflowing text fails through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string Summary(const GeneratedPack& g) {
  int lo = 0, hi = 0, arrows = 0, repeats = 0;
  for (const ShapeData& s : g.pack.shapeDatas) {
    // A lo of 0 means no shape seen yet: passes 3, 2, 5 take lo through 3, 2, 2.
    lo = lo == 0 ? s.PassCount() : std::min(lo, s.PassCount());
    hi = std::max(hi, s.PassCount());
    arrows += !s.arrowEdges.empty();
    repeats += !s.repeatEdges.empty();
  }
  char line[200];
  std::snprintf(line, sizeof line, "pack %d \"%s\": %d shapes, %d to %d passes, %d with arrows, %d with repeats",
                g.pack.packId, g.pack.name.c_str(), g.pack.nShape(), lo, hi, arrows, repeats);
  return line;
}

// Labels and success rates are looked up by the shape's index, so both lists must run parallel to
// shapeDatas.
void Report(const GeneratedPack& g, std::ostream& out) {
  for (int i = 0; i < g.pack.nShape(); ++i) {
    const ShapeData& s = g.pack.shapeDatas[size_t(i)];
    char line[200];
    std::snprintf(line, sizeof line, "  %d %-30s %2d passes, %2d dots, %2d+%d+%d edges, turned %d, %.0f%% of random strokes succeed",
                  s.shapeId, g.labels[size_t(i)].c_str(), s.PassCount(), s.nPoint(), int(s.edges.size()),
                  int(s.arrowEdges.size()), int(s.repeatEdges.size()), s.rotateZ, 100 * g.randomSuccess[size_t(i)]);
    out << line << "\n";
  }
}

}  // namespace

std::string PackAssetText(const PackData& pack) { return ToJson(pack).dump(1) + "\n"; }

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<int> packs;
  uint64_t seed = kShippedSeed;
  std::string dir;
  bool report = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    int id = 0;
    // A missing or malformed number fails this condition and ends in the usage message below.
    if (a == "--pack" && hasValue && ParseNumber(args[i + 1], id)) {
      if (!FindPackPlan(id)) {
        err << "generate: no plan for pack " << id << "\n";
        return 2;
      }
      packs.push_back(id);
      ++i;
    } else if (a == "--seed" && hasValue && ParseNumber(args[i + 1], seed)) {
      ++i;
    } else if (a == "--out" && hasValue) {
      dir = args[++i];
    } else if (a == "--report") {
      report = true;
    } else {
      err << "generate: cannot use \"" << a << "\"; usage: generate [--pack ID]... [--seed N] [--out DIR] [--report]\n";
      return 2;
    }
  }
  if (packs.empty())
    for (const PackPlan& p : ShippedPackPlans()) packs.push_back(p.packId);
  if (dir.empty() && packs.size() != 1) {
    err << "generate: printing takes one --pack; give --out DIR to write several\n";
    return 2;
  }
  // Each pack has its own random sequence, so they can be made side by side.
  std::vector<std::future<GeneratedPack>> work;
  for (int id : packs)
    work.push_back(std::async(std::launch::async, [id, seed] { return GeneratePack(*FindPackPlan(id), seed); }));
  int status = 0;
  for (size_t k = 0; k < work.size(); ++k) {
    GeneratedPack g = work[k].get();
    if (!g.complete) {
      err << "generate: pack " << packs[k] << " got only " << g.pack.nShape() << " of its "
          << FindPackPlan(packs[k])->shapes << " shapes\n";
      // A short pack is still printed or written; only the exit status tells of it.
      status = 1;
    }
    if (dir.empty()) {
      out << PackAssetText(g.pack);
      // The report goes to err here, so that out carries nothing but the JSON.
      if (report) Report(g, err);
      continue;
    }
    const std::filesystem::path file = std::filesystem::path(dir) / ("pack_" + std::to_string(packs[k]) + ".json");
    std::ofstream stream(file, std::ios::binary);
    stream << PackAssetText(g.pack);
    // This also catches a file that could not be opened. Later packs are then not written, though
    // destroying their futures still waits for the tasks to end.
    if (!stream) {
      err << "generate: cannot write " << file.string() << "\n";
      return 1;
    }
    out << Summary(g) << " -> " << file.string() << "\n";
    if (report) Report(g, out);
  }
  return status;
}

}  // namespace ub
