/*
 * Builds a drawing in which a dot is known by its index in points. Coordinates enter through
 * Point, which merges near duplicates, and index pairs through Edge, which drops loops and
 * repeats, so lines can be added freely. Adding a line splits nothing; the cutting methods do that
 * once the drawing is assembled. They rebuild the edge list but leave existing dot indices valid.
 */
#include "tools/figure.h"

#include <algorithm>
#include <cmath>

namespace ub {
namespace {

// Figures are drawn at about unit size; points closer than this are the same dot.
constexpr double kSamePoint = 1e-4;
// A point this close to an edge's line, strictly between its ends, cuts the edge.
constexpr double kOnEdge = 1e-4;

}  // namespace

int Figure::Point(Pt p) {
  // The first point within the tolerance wins and keeps its own position. The tolerance is
  // absolute, so scaling the figure changes what counts as the same dot.
  for (size_t i = 0; i < points.size(); ++i)
    if (Distance(points[i], p) < kSamePoint) return int(i);
  points.push_back(p);
  return int(points.size()) - 1;
}

void Figure::Edge(int a, int b) {
  if (a == b) return;
  // With the smaller index first, (5, 2) and (2, 5) are both stored as (2, 5).
  std::pair<int, int> e = std::minmax(a, b);
  if (std::find(edges.begin(), edges.end(), e) == edges.end()) edges.push_back(e);
}

void Figure::Path(const std::vector<Pt>& pts, bool closed) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i], pts[i + 1]);
  if (closed && pts.size() > 2) Line(pts.back(), pts.front());
}

void Figure::Add(const Figure& other) {
  for (auto [a, b] : other.edges) Line(other.points[size_t(a)], other.points[size_t(b)]);
  // Keeps points that no edge uses; the others are found again and add nothing.
  for (Pt p : other.points) Point(p);
}

void Figure::CutEdgesAtPoints() {
  std::vector<std::pair<int, int>> out;
  for (auto [a, b] : edges) {
    const Pt pa = points[size_t(a)], pb = points[size_t(b)];
    const Pt ab = pb - pa;
    const double len2 = ab.Dot(ab);
    std::vector<std::pair<double, int>> on;  // position along the edge, point
    for (size_t v = 0; v < points.size(); ++v) {
      if (int(v) == a || int(v) == b) continue;
      // The share of the way from a to b: on an edge from (0, 0) to (2, 0), a dot at (0.5, 0)
      // gives 1 / 4 = 0.25.
      const double t = (points[v] - pa).Dot(ab) / len2;
      if (t <= 0 || t >= 1) continue;
      if (DistanceToSegment(points[v], pa, pb) < kOnEdge) on.push_back({t, int(v)});
    }
    // Sorted by position, so the pieces run end to end from a to b without overlapping.
    std::sort(on.begin(), on.end());
    int from = a;
    for (auto [t, v] : on) {
      out.push_back(std::minmax(from, v));
      from = v;
    }
    out.push_back(std::minmax(from, b));
  }
  // Overlapping edges can yield the same piece, so the list is refilled through Edge.
  edges.clear();
  for (auto [a, b] : out) Edge(a, b);
}

void Figure::DotCrossings() {
  std::vector<Pt> found;
  for (size_t i = 0; i < edges.size(); ++i) {
    for (size_t j = i + 1; j < edges.size(); ++j) {
      auto [a, b] = edges[i];
      auto [c, d] = edges[j];
      if (a == c || a == d || b == c || b == d) continue;
      if (auto x = Crossing(points[size_t(a)], points[size_t(b)], points[size_t(c)], points[size_t(d)]))
        found.push_back(*x);
    }
  }
  // Three lines through one spot give three crossings, which Point merges into one dot.
  for (Pt x : found) Point(x);
  CutEdgesAtPoints();
}

void Figure::Transform(double scale, double degrees, Pt offset) {
  // The offset comes last, so it is neither scaled nor turned.
  for (Pt& p : points) p = Rotated(p * scale, degrees) + offset;
}

double Figure::HalfExtent() const {
  if (points.empty()) return 0;
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (Pt p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return std::max(x1 - x0, y1 - y0) / 2;
}

Pt Figure::BoxCentre() const {
  if (points.empty()) return {};
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (Pt p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {(x0 + x1) / 2, (y0 + y1) / 2};
}

bool Figure::Connected() const {
  if (points.empty()) return true;
  std::vector<std::vector<int>> adj(points.size());
  for (auto [a, b] : edges) adj[size_t(a)].push_back(b), adj[size_t(b)].push_back(a);
  std::vector<bool> seen(points.size(), false);
  std::vector<int> todo = {0};
  seen[0] = true;
  // Dots are counted when marked, so one reached from two sides counts once.
  size_t count = 1;
  while (!todo.empty()) {
    int v = todo.back();
    todo.pop_back();
    for (int w : adj[size_t(v)])
      if (!seen[size_t(w)]) seen[size_t(w)] = true, ++count, todo.push_back(w);
  }
  return count == points.size();
}

}  // namespace ub
