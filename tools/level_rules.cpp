/*
 * Measures one shape against the level rules and words each breach as a line of text.
 * FindGeometryProblems ends at the shape's own faults if it has some; otherwise it brings the dots
 * to board units and passes them, with one shared list of lines, through the dot checks and then
 * the edge checks. FindPlayProblems asks the hint search for a solution, compares it with starting
 * dots worked out separately, and looks for a wrong turn where trivial shapes are forbidden.
 * FindLevelProblems joins the two, geometry first.
 */
#include "tools/level_rules.h"

#include <cmath>
#include <cstdio>

#include "core/shape_check.h"
#include "tools/hint_check.h"
#include "tools/plane_geometry.h"
#include "tools/stroke_starts.h"

namespace ub {
namespace {

struct AnyEdge {
  int a, b;
  std::string name;
};

// Flattens the three edge lists so the checks treat all kinds alike. A repeat edge appears once,
// however often a stroke passes it; an arrow {3, 4} is named "arrow edge 3->4".
std::vector<AnyEdge> AllEdges(const ShapeData& shape) {
  std::vector<AnyEdge> all;
  auto dots = [](Int2 e, const char* join) { return std::to_string(e.x) + join + std::to_string(e.y); };
  for (Int2 e : shape.edges) all.push_back({e.x, e.y, "edge " + dots(e, "-")});
  for (Int2 e : shape.arrowEdges) all.push_back({e.x, e.y, "arrow edge " + dots(e, "->")});
  for (Int2 e : shape.repeatEdges) all.push_back({e.x, e.y, "repeat edge " + dots(e, "-")});
  return all;
}

// Rounds for the message only. The checks compare the full value, so a crossing at 29.6 degrees
// reads "30 degrees (at least 30)".
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

std::string Dot(int i) { return "dot " + std::to_string(i); }

// The dots as the board shows them: scaled to board units and turned by minus rotateZ.
std::vector<Pt> BoardPoints(const ShapeData& shape) {
  std::vector<Pt> points;
  for (Vec2 v : shape.vertices) points.push_back(Rotated(Pt(v) * BoardMetrics::kRatioSize, -shape.rotateZ));
  return points;
}

// The limit is tested between dots, not between lines: a dot too close to three later ones adds
// three lines even with a limit of 1.
void CheckDots(const std::vector<Pt>& p, const ShapeData& shape, size_t limit, std::vector<std::string>& out) {
  using namespace LevelRules;
  for (size_t i = 0; i < p.size() && out.size() < limit; ++i) {
    for (size_t j = i + 1; j < p.size(); ++j) {
      const double d = Distance(p[i], p[j]);
      if (d < kMinDotDistance)
        out.push_back("dots " + std::to_string(i) + " and " + std::to_string(j) + " are " + Num(d) +
                      " apart (at least " + Num(kMinDotDistance) + ")");
    }
    if (std::abs(p[i].x) > BoardMetrics::kMaxDotOffsetX || std::abs(p[i].y) > BoardMetrics::kMaxDotOffsetY)
      out.push_back(Dot(int(i)) + " at (" + Num(p[i].x) + ", " + Num(p[i].y) + ") on the board, turned by " +
                    std::to_string(shape.rotateZ) + " degrees, is not wholly inside the board area");
  }
  // Indexes by edge ends without a range check, so malformed shapes must be turned away before
  // this point.
  std::vector<int> degree(p.size(), 0);
  for (const AnyEdge& e : AllEdges(shape)) ++degree[size_t(e.a)], ++degree[size_t(e.b)];
  for (size_t i = 0; i < p.size(); ++i)
    if (degree[i] == 0) out.push_back(Dot(int(i)) + " has no edge");
}

void CheckEdges(const std::vector<Pt>& p, const ShapeData& shape, size_t limit, std::vector<std::string>& out) {
  using namespace LevelRules;
  const std::vector<AnyEdge> edges = AllEdges(shape);
  for (const AnyEdge& e : edges) {
    if (out.size() >= limit) return;
    for (size_t v = 0; v < p.size(); ++v) {
      // An edge's own ends lie at distance 0 from it and would always be reported.
      if (int(v) == e.a || int(v) == e.b) continue;
      const double d = DistanceToSegment(p[v], p[size_t(e.a)], p[size_t(e.b)]);
      if (d < kEdgeClearance)
        out.push_back(Dot(int(v)) + " lies " + Num(d) + " from " + e.name + " (at least " + Num(kEdgeClearance) +
                      " from an edge it does not end at)");
    }
  }
  for (size_t i = 0; i < edges.size() && out.size() < limit; ++i) {
    for (size_t j = i + 1; j < edges.size(); ++j) {
      const AnyEdge &e = edges[i], &f = edges[j];
      const Pt a = p[size_t(e.a)], b = p[size_t(e.b)], c = p[size_t(f.a)], d = p[size_t(f.b)];
      const double angle = LineAngleDegrees(a, b, c, d);
      // Nearly parallel edges are judged by closeness, not by a crossing point. Two edges in line
      // that meet at a dot have a gap of 0, so the shared length must also exceed 1 before they
      // count as overlapping.
      if (angle < kParallelAngle) {
        const double gap = std::min({DistanceToSegment(c, a, b), DistanceToSegment(d, a, b),
                                     DistanceToSegment(a, c, d), DistanceToSegment(b, c, d)});
        if (gap < BoardMetrics::kDotSize / 2 && SharedLength(a, b, c, d) > 1)
          out.push_back(e.name + " and " + f.name + " overlap");
        continue;
      }
      std::optional<Pt> x = Crossing(a, b, c, d);
      if (!x) continue;
      if (angle < kMinCrossingAngle)
        out.push_back(e.name + " and " + f.name + " cross at " + Num(angle) + " degrees (at least " +
                      Num(kMinCrossingAngle) + ")");
      // Every dot counts, the ends of both edges included, so edges may not cross close to where
      // one of them ends.
      for (size_t v = 0; v < p.size(); ++v) {
        const double dist = Distance(*x, p[v]);
        if (dist < kCrossingClearance)
          out.push_back(e.name + " and " + f.name + " cross " + Num(dist) + " from " + Dot(int(v)) + " (at least " +
                        Num(kCrossingClearance) + ")");
      }
    }
  }
}

}  // namespace

// The budget applies to each start anew. Finding a dead end and running out of budget both give
// false. Without the check for empty starts, the loop would have nothing to try and call the shape
// trivial.
bool IsTrivial(const ShapeData& shape, const std::vector<int>& starts, int64_t budget) {
  if (starts.empty()) return false;
  StrokeExplorer explorer(shape);
  for (int s : starts)
    if (explorer.FindDeadEnd(s, budget) != StrokeExplorer::Outcome::NotFound) return false;
  return true;
}

std::vector<std::string> FindGeometryProblems(const ShapeData& shape, size_t limit) {
  std::vector<std::string> out = FindShapeFaults(shape);
  if (!out.empty()) return out;
  const std::vector<Pt> p = BoardPoints(shape);
  CheckDots(p, shape, limit, out);
  if (out.size() < limit) CheckEdges(p, shape, limit, out);
  return out;
}

// Returns nothing for a malformed shape, whose faults come from FindGeometryProblems. An
// unsolvable shape gets a single line, since the later checks presume a solution exists.
std::vector<std::string> FindPlayProblems(const ShapeData& shape, const RuleOptions& options) {
  std::vector<std::string> out;
  if (!IsWellFormed(shape)) return out;
  if (!AskHint(shape, {}).solved) {
    out.push_back("cannot be drawn in one stroke from any dot");
    return out;
  }
  const std::vector<int> starts = FindStrokeStarts(shape);
  if (starts.empty()) out.push_back("the hint search draws it, but no dot could begin a stroke through every pass");
  for (int s : starts)
    if (!AskHint(shape, {s}).solved)
      out.push_back("a stroke begun on " + Dot(s) + " can be completed, but the hint search does not continue it");
  // The option is tested first, so packs that allow trivial shapes never pay for this search.
  if (options.forbidTrivial && IsTrivial(shape, starts, options.searchBudget))
    out.push_back("trivial for a late pack: every stroke from a good starting dot draws the whole shape");
  return out;
}

std::vector<std::string> FindLevelProblems(const ShapeData& shape, const RuleOptions& options) {
  std::vector<std::string> out = FindGeometryProblems(shape);
  if (!IsWellFormed(shape)) return out;
  for (std::string& line : FindPlayProblems(shape, options)) out.push_back(std::move(line));
  return out;
}

}  // namespace ub
