#include "tools/level_generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "core/board_metrics.h"
#include "tools/figure_library.h"
#include "tools/level_rules.h"
#include "tools/shape_id.h"
#include "tools/stroke_explorer.h"
#include "tools/stroke_starts.h"

namespace ub {
namespace {

struct Candidate {
  ShapeData shape;
  std::string label;
  double success = 1;
};

// What a player sees of a shape's structure: its counts of dots and of each edge kind, and
// every dot's passes. Two shapes alike in it look alike (two squares in different poses,
// or a square left when a crossed square loses its diagonals), so a pack keeps one.
std::string Structure(const ShapeData& s) {
  std::vector<int> passes(s.vertices.size(), 0);
  for (Int2 e : s.edges) ++passes[size_t(e.x)], ++passes[size_t(e.y)];
  for (Int2 e : s.arrowEdges) ++passes[size_t(e.x)], ++passes[size_t(e.y)];
  for (Int2 e : s.repeatEdges) passes[size_t(e.x)] += 2, passes[size_t(e.y)] += 2;
  std::sort(passes.begin(), passes.end());
  std::string key = std::to_string(s.edges.size()) + "/" + std::to_string(s.arrowEdges.size()) + "/" +
                    std::to_string(s.repeatEdges.size()) + ":";
  for (int p : passes) key += std::to_string(p) + ",";
  return key;
}

template <class T>
const T& Weighted(const std::vector<std::pair<T, int>>& items, Rng& rng) {
  int total = 0;
  for (const auto& item : items) total += item.second;
  int pick = rng.Int(0, total - 1);
  for (const auto& item : items) {
    if (pick < item.second) return item.first;
    pick -= item.second;
  }
  return items.back().first;
}

bool IsPicture(const std::string& family) {
  for (const FigureFamily& f : PictureFamilies())
    if (family == f.name) return true;
  return false;
}

// Scales and centres the figure as the board will show it (turned by minus rotateZ) so
// its larger side spans 2 * halfExtent, then rounds the stored dots to whole units.
Figure FitToBoard(Figure figure, int rotateZ, double halfExtent) {
  Figure shown = figure;
  for (Pt& p : shown.points) p = Rotated(p, -rotateZ);
  const Pt centre = shown.BoxCentre();
  const double scale = halfExtent / std::max(shown.HalfExtent(), 1e-9);
  for (size_t i = 0; i < figure.points.size(); ++i) {
    const Pt p = Rotated((shown.points[i] - centre) * scale, rotateZ);
    figure.points[i] = {std::round(p.x), std::round(p.y)};
  }
  return figure;
}

ShapeData AsShape(const Figure& figure, int rotateZ) {
  ShapeData shape;
  for (Pt p : figure.points) shape.vertices.push_back(p.ToVec2());
  for (auto [a, b] : figure.edges) shape.edges.push_back({a, b});
  shape.rotateZ = rotateZ;
  return shape;
}

// The reason with its numbers taken out, so alike reasons count together.
std::string Reason(const std::string& line) {
  std::string out;
  for (char c : line)
    if (!(c >= '0' && c <= '9')) out += c;
  return out;
}

std::optional<Candidate> MakeCandidate(const PackPlan& plan, Rng& rng, std::map<std::string, int>& rejected) {
  const std::string& family = Weighted(plan.families, rng);
  const FigureFamily* maker = FindFigureFamily(family);
  if (!maker) return std::nullopt;
  DrawnFigure drawn = maker->make(rng);
  Figure& figure = drawn.figure;
  if (figure.edges.empty()) return std::nullopt;
  const bool picture = IsPicture(family);
  if (picture && rng.Chance(0.5)) {
    for (Pt& p : figure.points) p.x = -p.x;  // pictures face either way
  }
  const int rotateZ = picture ? 0 : rng.Pick(plan.rotations);
  const double reach = std::min(BoardMetrics::kMaxDotOffsetX, BoardMetrics::kMaxDotOffsetY) - 1;
  figure = FitToBoard(figure, rotateZ, rng.Real(0.84, 1.0) * reach);
  if (std::vector<std::string> p = FindGeometryProblems(AsShape(figure, rotateZ), 1); !p.empty()) {
    ++rejected["figure: " + Reason(p.front())];
    return std::nullopt;
  }

  const std::vector<std::pair<int, int>> mixes = {
      {0, plan.normalOnly}, {1, plan.withArrows}, {2, plan.withRepeats}, {3, plan.withBoth}};
  const int mix = Weighted(mixes, rng);
  EdgeKindPlan kinds;
  if (mix == 1 || mix == 3) kinds = plan.arrowPlan;
  if (mix == 2 || mix == 3) {
    kinds.repeats = true;
    kinds.maxExtraLoops = plan.repeatPlan.maxExtraLoops;
  }
  const RuleOptions rules = RuleOptionsForPack(plan.packId);
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::optional<ShapeData> shape = AssignEdgeKinds(figure, kinds, rng);
    if (!shape) {
      ++rejected["no edge kinds fit"];
      continue;
    }
    const int passes = shape->PassCount();
    if (passes < plan.minPasses || passes > plan.maxPasses) {
      ++rejected[passes < plan.minPasses ? "too few passes" : "too many passes"];
      continue;
    }
    if ((mix == 1 || mix == 3) && shape->arrowEdges.empty()) continue;
    if ((mix == 2 || mix == 3) && shape->repeatEdges.empty()) continue;
    shape->packId = plan.packId;
    shape->rotateZ = rotateZ;
    shape->verticeColor = kDefaultVerticeColor;
    shape->edgeColor = kDefaultEdgeColor;
    shape->drawColor = kDefaultDrawColor;
    // The cheap measure first; the rules run the searches.
    StrokeExplorer explorer(*shape);
    Rng strokes = rng.Fork(uint64_t(passes));
    const double success = explorer.RandomStrokeSuccess(FindStrokeStarts(*shape), 200, strokes);
    if (success > plan.maxRandomSuccess) {
      ++rejected["random strokes succeed too often"];
      continue;
    }
    if (std::vector<std::string> p = FindLevelProblems(*shape, rules); !p.empty()) {
      ++rejected[Reason(p.front())];
      continue;
    }
    const char* kindName[] = {"", " +arrows", " +repeats", " +both"};
    return Candidate{std::move(*shape), drawn.label + kindName[mix], success};
  }
  return std::nullopt;
}

}  // namespace

GeneratedPack GeneratePack(const PackPlan& plan, uint64_t seed) {
  GeneratedPack out;
  Rng rng = Rng(seed).Fork(uint64_t(plan.packId));
  std::vector<Candidate> pool;
  std::set<std::pair<std::string, int>> seen;  // label and passes: one of each in the pool
  const size_t wanted = size_t(plan.shapes) * 10;
  const int maxAttempts = plan.shapes * 8000;
  // Small figures come easily and large ones rarely, so each pass count takes only its
  // share of the pool and the drawing goes on until the large end has its share too.
  const int range = plan.maxPasses - plan.minPasses + 1;
  const int perPasses = int((wanted + size_t(range) - 1) / size_t(range));
  // A plan with few figures of its size runs dry long before the pool is full: stop when
  // a long run of draws brings nothing new.
  constexpr int kDryRun = 30000;
  std::map<int, int> byPasses;
  int lastNew = 0;
  while (pool.size() < wanted && out.attempts < maxAttempts && out.attempts - lastNew < kDryRun) {
    ++out.attempts;
    std::optional<Candidate> c = MakeCandidate(plan, rng, out.rejected);
    if (!c || byPasses[c->shape.PassCount()] >= perPasses) continue;
    if (!seen.insert({c->label, c->shape.PassCount()}).second) continue;
    ++byPasses[c->shape.PassCount()];
    pool.push_back(std::move(*c));
    lastNew = out.attempts;
  }
  out.candidates = int(pool.size());

  // Slot i wants passes near its share of the range; each labelled shape once per pack, a
  // figure at most twice (with other edge kinds), and no family more than a third of the pack.
  std::vector<bool> taken(pool.size(), false);
  std::set<std::string> labels, structures;
  std::map<std::string, int> perFamily;
  const int familyCap = std::max(2, (plan.shapes + 2) / 3);
  std::map<std::string, int> perFigure;
  auto family = [](const std::string& label) { return label.substr(0, label.find(' ')); };
  auto figure = [](const std::string& label) { return label.substr(0, label.find(" +")); };
  std::vector<size_t> chosen;
  for (int i = 0; i < plan.shapes; ++i) {
    const double target =
        plan.minPasses + (plan.maxPasses - plan.minPasses) * (plan.shapes > 1 ? double(i) / (plan.shapes - 1) : 0.0);
    size_t best = pool.size();
    double bestScore = 1e9;
    for (size_t k = 0; k < pool.size(); ++k) {
      const std::string& label = pool[k].label;
      if (taken[k] || labels.count(label) || perFamily[family(label)] >= familyCap || perFigure[figure(label)] >= 2 ||
          structures.count(Structure(pool[k].shape)))
        continue;
      const double score = std::abs(pool[k].shape.PassCount() - target);
      if (score < bestScore) bestScore = score, best = k;
    }
    if (best == pool.size()) break;
    taken[best] = true;
    labels.insert(pool[best].label);
    structures.insert(Structure(pool[best].shape));
    ++perFamily[family(pool[best].label)];
    ++perFigure[figure(pool[best].label)];
    chosen.push_back(best);
  }
  // Fewer passes first; among equals, the ones random strokes finish more often.
  std::stable_sort(chosen.begin(), chosen.end(), [&](size_t a, size_t b) {
    const int pa = pool[a].shape.PassCount(), pb = pool[b].shape.PassCount();
    return pa != pb ? pa < pb : pool[a].success > pool[b].success;
  });
  out.pack.name = plan.name;
  out.pack.packId = plan.packId;
  for (size_t k : chosen) {
    ShapeData shape = pool[k].shape;
    shape.shapeId = ComposedShapeId(plan.packId, out.pack.nShape() + 1);
    out.pack.shapeDatas.push_back(std::move(shape));
    out.labels.push_back(pool[k].label);
    out.randomSuccess.push_back(pool[k].success);
  }
  out.complete = out.pack.nShape() == plan.shapes;
  return out;
}

}  // namespace ub
