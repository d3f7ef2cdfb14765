// Time of one hint on drawable shapes from 10 to 1000 passes, for the search the game uses and
// for the plain exhaustive search it replaced (stopped at a cap), with their ratio and whether
// both give the same answers. `--quick` runs a short version for CI.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/hint_calculator.h"
#include "tests/reference_hint_search.h"

namespace ub {
namespace {

using Clock = std::chrono::steady_clock;
using Path = std::vector<int>;

struct Board {
  ShapeData shape;
  Path walk;  // the walk the shape was drawn from: one solution
};

// A random walk over a jittered grid, each step to one of the eight neighbours. A pair walked
// once is a normal edge or, sometimes, an arrow the walk's way; a pair walked twice is a repeat
// edge. The walk solves the shape; lists are shuffled and two-way edges stored either way.
bool DrawBoard(std::mt19937& rng, int passes, Board& board) {
  const int side = std::max(3, int(std::ceil(std::sqrt(passes / 2.0))));
  struct Use {
    int count = 0;
    bool arrow = false;
    Int2 first;
  };
  std::map<std::pair<int, int>, Use> uses;
  board = {};
  board.shape.vertices.resize(size_t(side * side));
  std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
  for (int i = 0; i < side * side; ++i)
    board.shape.vertices[size_t(i)] = {i % side + jitter(rng), i / side + jitter(rng)};
  int at = int(rng() % unsigned(side * side));
  board.walk = {at};
  while (int(board.walk.size()) <= passes) {
    std::vector<int> open, walked;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = at % side + dx, y = at / side + dy;
        if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= side || y >= side) continue;
        const int next = y * side + x;
        auto it = uses.find(std::minmax(at, next));
        if (it == uses.end()) {
          open.push_back(next);
        } else if (it->second.count == 1 && !it->second.arrow) {
          walked.push_back(next);
        }
      }
    }
    if (open.empty() && walked.empty()) return false;
    // Mostly fresh pairs, so repeats stay a share rather than the rule.
    const bool reuse = open.empty() || (!walked.empty() && rng() % 5 == 0);
    const std::vector<int>& from = reuse ? walked : open;
    const int next = from[rng() % from.size()];
    Use& use = uses[std::minmax(at, next)];
    if (use.count++ == 0) {
      use.first = {at, next};
      use.arrow = rng() % 6 == 0;
    }
    board.walk.push_back(next);
    at = next;
  }
  for (const auto& [key, use] : uses) {
    const Int2 e = rng() % 2 ? use.first : Int2{use.first.y, use.first.x};
    if (use.count == 2) {
      board.shape.repeatEdges.push_back(e);
    } else if (use.arrow) {
      board.shape.arrowEdges.push_back(use.first);
    } else {
      board.shape.edges.push_back(e);
    }
  }
  std::shuffle(board.shape.edges.begin(), board.shape.edges.end(), rng);
  std::shuffle(board.shape.arrowEdges.begin(), board.shape.arrowEdges.end(), rng);
  std::shuffle(board.shape.repeatEdges.begin(), board.shape.repeatEdges.end(), rng);
  return true;
}

// A stroke the drawing could make: random open passes from a random dot; rarely finishable.
Path RandomStroke(const ShapeData& shape, std::mt19937& rng, int steps) {
  std::vector<std::vector<std::pair<int, int>>> out(size_t(shape.nPoint()));  // dot -> (next, pair)
  std::vector<int> left;
  auto add = [&](Int2 e, int weight, bool arrow) {
    out[size_t(e.x)].push_back({e.y, int(left.size())});
    if (!arrow) out[size_t(e.y)].push_back({e.x, int(left.size())});
    left.push_back(weight);
  };
  for (Int2 e : shape.edges) add(e, 1, false);
  for (Int2 e : shape.repeatEdges) add(e, 2, false);
  for (Int2 e : shape.arrowEdges) add(e, 1, true);
  Path stroke = {int(rng() % unsigned(shape.nPoint()))};
  for (int i = 0; i < steps; ++i) {
    std::vector<std::pair<int, int>> open;
    for (auto link : out[size_t(stroke.back())]) {
      if (left[size_t(link.second)] > 0) open.push_back(link);
    }
    if (open.empty()) break;
    const auto [next, pair] = open[rng() % open.size()];
    --left[size_t(pair)];
    stroke.push_back(next);
  }
  return stroke;
}

struct Options {
  int shapesPerSize;
  int referenceHints;  // per size, drawn at random
  int repeats;         // each fast hint is timed as the best of this many runs
};

struct Row {
  int passes = 0, dots = 0, hints = 0;
  int normal = 0, arrow = 0, repeat = 0;  // edges over all shapes of the size
  double fastMedian = 0, fastWorst = 0;
  int found = 0;
  double foundMedian = 0, foundWorst = 0;  // the hints that found a path: the whole search runs
  int refHints = 0, refCapped = 0, same = 0, compared = 0;
  double refMedian = 0, ratioMedian = 0;
  bool ratioIsBound = false;  // capped runs reach down to the median ratio: it is a lower bound
};

// The plain search stops at this many times the fast time of the same hint, so a capped run
// still shows the ratio it bounds; within limits that keep the run short.
constexpr double kCapRatio = 3000;
constexpr double kCapMinMicros = 2000, kCapMaxMicros = 200000;
constexpr int kMaxRollBack = 8;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

Row Measure(int passes, const Options& options, uint32_t seed) {
  std::mt19937 rng(seed);
  struct Hint {
    const Board* board;
    Path stroke;
  };
  std::vector<Board> boards(size_t(options.shapesPerSize));
  std::vector<Hint> hints;
  Row row;
  row.passes = passes;
  for (Board& b : boards) {
    while (!DrawBoard(rng, passes, b)) {
    }
    row.dots += b.shape.nPoint();
    row.normal += int(b.shape.edges.size());
    row.arrow += int(b.shape.arrowEdges.size());
    row.repeat += int(b.shape.repeatEdges.size());
  }
  row.dots /= int(boards.size());
  // The hints the game asks for: from nothing, on part of a solution, and on a random stroke
  // followed by the drawing's roll-back, one hint per removed step until one finishes.
  HintCalculator calc;
  for (const Board& b : boards) {
    calc.SetupShape(b.shape);
    const long cut = 1 + long(rng() % unsigned(passes));
    hints.push_back({&b, {}});
    hints.push_back({&b, Path(b.walk.begin(), b.walk.begin() + cut)});
    Path stroke = RandomStroke(b.shape, rng, int(rng() % unsigned(passes / 2 + 1))), answer;
    for (int removed = 0; removed <= kMaxRollBack && !stroke.empty(); ++removed, stroke.pop_back()) {
      hints.push_back({&b, stroke});
      if (calc.CanGoByChain(stroke, answer)) break;
    }
  }

  row.hints = int(hints.size());
  std::vector<double> fast(hints.size());
  std::vector<Path> answers(hints.size());
  std::vector<bool> found(hints.size());
  const Board* current = nullptr;
  for (size_t i = 0; i < hints.size(); ++i) {
    if (hints[i].board != current) calc.SetupShape((current = hints[i].board)->shape);
    double best = 1e300;
    for (int r = 0; r < options.repeats; ++r) {
      const Clock::time_point t0 = Clock::now();
      found[i] = calc.CanGoByChain(hints[i].stroke, answers[i]);
      best = std::min(best, Micros(Clock::now() - t0));
    }
    fast[i] = best;
  }
  row.fastMedian = Median(fast);
  row.fastWorst = *std::max_element(fast.begin(), fast.end());
  std::vector<double> foundTimes;
  for (size_t i = 0; i < hints.size(); ++i) {
    if (found[i]) foundTimes.push_back(fast[i]);
  }
  row.found = int(foundTimes.size());
  row.foundMedian = Median(foundTimes);
  row.foundWorst = foundTimes.empty() ? 0 : *std::max_element(foundTimes.begin(), foundTimes.end());

  std::vector<double> ref, ratio;
  std::vector<bool> capped;
  std::vector<size_t> sample(hints.size());
  for (size_t i = 0; i < sample.size(); ++i) sample[i] = i;
  std::shuffle(sample.begin(), sample.end(), rng);
  sample.resize(std::min(sample.size(), size_t(options.referenceHints)));
  row.refHints = int(sample.size());
  for (size_t i : sample) {
    test::ReferenceHintSearch reference(hints[i].board->shape);
    Path answer;
    const double cap = std::clamp(kCapRatio * fast[i], kCapMinMicros, kCapMaxMicros);
    const Clock::time_point t0 = Clock::now();
    const bool ok = reference.CanGoByChain(hints[i].stroke, answer, t0 + std::chrono::microseconds(long(cap)));
    const double t = Micros(Clock::now() - t0);
    ref.push_back(t);
    ratio.push_back(t / std::max(fast[i], 0.01));
    capped.push_back(reference.hitDeadline());
    if (reference.hitDeadline()) {
      ++row.refCapped;
      continue;
    }
    ++row.compared;
    row.same += ok == found[i] && answer == answers[i];
  }
  row.refMedian = Median(ref);
  row.ratioMedian = Median(ratio);
  int cappedAtOrBelow = 0;
  for (size_t i = 0; i < ratio.size(); ++i) cappedAtOrBelow += capped[i] && ratio[i] <= row.ratioMedian;
  row.ratioIsBound = cappedAtOrBelow > 0;
  return row;
}

int Run(bool quick) {
  const Options options = quick ? Options{12, 16, 3} : Options{150, 60, 5};
  const int sizes[] = {10, 20, 40, 80, 150, 300, 600, 1000};
  std::printf(
      "Time of one hint (%s run). Fast: each hint the best of %d runs. Plain: the exhaustive search on\n"
      "%d hints per size drawn at random, stopped at %.0fx the fast time of the hint (%.0f to %.0f ms);\n"
      "the ratio of a stopped run is a lower bound. Shapes: random walks on a grid of dots, %d per size,\n"
      "with hints from nothing, on part of a solution, and on a random stroke then on each step of its\n"
      "roll-back (up to %d) until one finishes.\n\n",
      quick ? "quick" : "thorough", options.repeats, options.referenceHints, kCapRatio, kCapMinMicros / 1000,
      kCapMaxMicros / 1000, options.shapesPerSize, kMaxRollBack);
  std::printf("%34s | %21s | %26s | %27s |\n", "", "fast, all hints", "fast, hints finding a path", "plain search");
  std::printf("%6s %5s %14s %5s | %10s %10s | %5s %10s %9s | %5s %6s %14s | %12s %9s\n", "passes", "dots",
              "normal/arr/rep", "hints", "median us", "worst us", "found", "median us", "worst us", "runs", "capped",
              "median us", "median ratio", "same");
  std::vector<Row> rows;
  uint32_t seed = 1;
  for (int passes : sizes) {
    const Row r = Measure(passes, options, seed++);
    rows.push_back(r);
    const double edges = r.normal + r.arrow + r.repeat;
    char mix[32], ratio[32];
    std::snprintf(mix, sizeof mix, "%.0f/%.0f/%.0f%%", 100 * r.normal / edges, 100 * r.arrow / edges,
                  100 * r.repeat / edges);
    std::snprintf(ratio, sizeof ratio, "%s%.0f", r.ratioIsBound ? ">=" : "", r.ratioMedian);
    std::printf("%6d %5d %14s %5d | %10.2f %10.2f | %5d %10.2f %9.2f | %5d %6d %14.1f | %12s %4d/%-4d\n", r.passes,
                r.dots, mix, r.hints, r.fastMedian, r.fastWorst, r.found, r.foundMedian, r.foundWorst, r.refHints,
                r.refCapped, r.refMedian, ratio, r.same, r.compared);
    std::fflush(stdout);
  }

  bool allMet = true;
  auto target = [&](bool met, const std::string& what) {
    std::printf("  [%s] %s\n", met ? "met" : "MISSED", what.c_str());
    allMet = allMet && met;
  };
  auto us = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f us", v);
    return std::string(text);
  };
  std::printf("\nTargets:\n");
  bool same = true, ratio = true;
  for (const Row& r : rows) {
    same = same && r.same == r.compared;
    if (r.passes >= 80) ratio = ratio && r.ratioMedian > 1000;
    if (r.passes == 300) {
      target(r.fastMedian < 25, "300 passes: median under 25 us: " + us(r.fastMedian) +
                                    " (of the hints finding a path " + us(r.foundMedian) + ")");
      target(r.fastWorst < 100, "300 passes: worst under 100 us: " + us(r.fastWorst));
    }
    if (r.passes == 1000) target(r.fastWorst < 1000, "1000 passes: every hint under 1 ms: worst " + us(r.fastWorst));
  }
  target(ratio, "80 passes and more: median ratio over the plain search above 1000");
  target(same, "identical answers wherever the plain search finished");
  std::printf("%s\n", allMet ? "All targets met." : "Some targets missed.");
  return same ? 0 : 1;  // only differing answers fail the run; timings depend on the machine
}

}  // namespace
}  // namespace ub

int main(int argc, char** argv) {
  bool quick = false;
  for (int i = 1; i < argc; ++i) quick = quick || std::strcmp(argv[i], "--quick") == 0;
  return ub::Run(quick);
}
