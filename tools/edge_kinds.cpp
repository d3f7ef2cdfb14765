#include "tools/edge_kinds.h"

#include <algorithm>
#include <deque>

namespace ub {
namespace {

enum class Kind { Normal, Repeat, Arrow };

using Adjacency = std::vector<std::vector<std::pair<int, int>>>;  // per dot: (other dot, edge)

struct Step {
  int edge, from, to;
};

int Passes(Kind kind) { return kind == Kind::Repeat ? 2 : 1; }

// The edges on a shortest path from `from` to the nearest dot in `targets`, and that dot;
// ties go by the shuffled neighbour order, so each run pairs differently.
std::pair<std::vector<int>, int> PathToNearest(int from, const std::vector<bool>& targets, const Adjacency& adj,
                                               Rng& rng) {
  std::vector<int> viaEdge(adj.size(), -1), prev(adj.size(), -1);
  std::vector<bool> seen(adj.size(), false);
  std::deque<int> todo = {from};
  seen[size_t(from)] = true;
  while (!todo.empty()) {
    const int v = todo.front();
    todo.pop_front();
    if (v != from && targets[size_t(v)]) {
      std::vector<int> path;
      for (int w = v; w != from; w = prev[size_t(w)]) path.push_back(viaEdge[size_t(w)]);
      return {path, v};
    }
    std::vector<std::pair<int, int>> next = adj[size_t(v)];
    rng.Shuffle(next);
    for (auto [w, e] : next) {
      if (seen[size_t(w)]) continue;
      seen[size_t(w)] = true;
      prev[size_t(w)] = v;
      viaEdge[size_t(w)] = e;
      todo.push_back(w);
    }
  }
  return {{}, -1};
}

// Pairs up the odd dots (all of them, or all but two when the stroke may be open) along
// shortest paths; an edge on two paths is on none (their sum). Empty when a dot has no mate.
std::vector<bool> ParityPaths(std::vector<int> odd, bool open, const Adjacency& adj, size_t edgeCount, Rng& rng) {
  rng.Shuffle(odd);
  if (open) odd.erase(odd.begin(), odd.begin() + 2);
  std::vector<bool> pending(adj.size(), false), onPath(edgeCount, false);
  for (int v : odd) pending[size_t(v)] = true;
  for (int v : odd) {
    if (!pending[size_t(v)]) continue;
    pending[size_t(v)] = false;
    auto [path, mate] = PathToNearest(v, pending, adj, rng);
    if (mate < 0) return {};
    pending[size_t(mate)] = false;
    for (int e : path) onPath[size_t(e)] = !onPath[size_t(e)];
  }
  return onPath;
}

// One stroke through every pass (Hierholzer's walk), from `start`.
std::vector<Step> StrokeThrough(int n, const std::vector<std::pair<int, int>>& edges, const std::vector<Kind>& kind,
                                int start) {
  struct Pass {
    int edge, a, b;
    bool used;
  };
  std::vector<Pass> passes;
  std::vector<std::vector<int>> at(static_cast<size_t>(n));
  for (size_t e = 0; e < edges.size(); ++e) {
    for (int c = 0; c < Passes(kind[e]); ++c) {
      at[size_t(edges[e].first)].push_back(int(passes.size()));
      at[size_t(edges[e].second)].push_back(int(passes.size()));
      passes.push_back({int(e), edges[e].first, edges[e].second, false});
    }
  }
  std::vector<size_t> cursor(static_cast<size_t>(n), 0);
  std::vector<std::pair<int, int>> stack = {{start, -1}};  // dot, pass that led there
  std::vector<Step> reversed;
  while (!stack.empty()) {
    const int v = stack.back().first;
    size_t& c = cursor[size_t(v)];
    while (c < at[size_t(v)].size() && passes[size_t(at[size_t(v)][c])].used) ++c;
    if (c == at[size_t(v)].size()) {
      const int via = stack.back().second;
      stack.pop_back();
      if (via >= 0) reversed.push_back({passes[size_t(via)].edge, stack.back().first, v});
      continue;
    }
    const int pi = at[size_t(v)][c];
    passes[size_t(pi)].used = true;
    const Pass& p = passes[size_t(pi)];
    stack.push_back({p.a == v ? p.b : p.a, pi});
  }
  return {reversed.rbegin(), reversed.rend()};
}

// Flips the edges of up to `loops` short loops between normal and repeat.
void AddRepeatLoops(const std::vector<std::pair<int, int>>& edges, int n, int loops, std::vector<Kind>& kind,
                    Rng& rng) {
  for (int k = 0; k < loops; ++k) {
    const int e = rng.Int(0, int(edges.size()) - 1);
    std::vector<bool> target(static_cast<size_t>(n), false);
    target[size_t(edges[size_t(e)].second)] = true;
    // The way round from one end to the other without the edge itself.
    Adjacency others(static_cast<size_t>(n));
    for (size_t f = 0; f < edges.size(); ++f) {
      if (int(f) == e) continue;
      others[size_t(edges[f].first)].push_back({edges[f].second, int(f)});
      others[size_t(edges[f].second)].push_back({edges[f].first, int(f)});
    }
    auto [path, mate] = PathToNearest(edges[size_t(e)].first, target, others, rng);
    if (mate < 0 || path.size() > 4) continue;
    path.push_back(e);
    for (int f : path) kind[size_t(f)] = kind[size_t(f)] == Kind::Repeat ? Kind::Normal : Kind::Repeat;
  }
}

// Dots in the order the stroke reaches them; edges in the order it first draws them, and
// arrows the way it draws them.
ShapeData Listed(const Figure& figure, const std::vector<Step>& stroke, const std::vector<Kind>& kind) {
  std::vector<int> id(figure.points.size(), -1);
  ShapeData shape;
  auto dot = [&](int v) {
    if (id[size_t(v)] < 0) {
      id[size_t(v)] = shape.nPoint();
      shape.vertices.push_back(figure.points[size_t(v)].ToVec2());
    }
    return id[size_t(v)];
  };
  dot(stroke.front().from);
  std::vector<bool> listed(kind.size(), false);
  for (const Step& s : stroke) {
    const int a = dot(s.from), b = dot(s.to);
    if (listed[size_t(s.edge)]) continue;
    listed[size_t(s.edge)] = true;
    switch (kind[size_t(s.edge)]) {
      case Kind::Normal: shape.edges.push_back({a, b}); break;
      case Kind::Repeat: shape.repeatEdges.push_back({a, b}); break;
      case Kind::Arrow: shape.arrowEdges.push_back({a, b}); break;
    }
  }
  return shape;
}

}  // namespace

std::optional<ShapeData> AssignEdgeKinds(const Figure& figure, const EdgeKindPlan& plan, Rng& rng) {
  const int n = int(figure.points.size());
  const auto& edges = figure.edges;
  if (edges.empty() || !figure.Connected()) return std::nullopt;
  Adjacency adj(static_cast<size_t>(n));
  for (size_t e = 0; e < edges.size(); ++e) {
    adj[size_t(edges[e].first)].push_back({edges[e].second, int(e)});
    adj[size_t(edges[e].second)].push_back({edges[e].first, int(e)});
  }
  std::vector<int> odd;
  for (int v = 0; v < n; ++v)
    if (adj[size_t(v)].size() % 2) odd.push_back(v);
  const bool open = odd.size() >= 2 && rng.Chance(plan.openStroke);

  // Of a few random pairings, the one with the fewest repeats.
  std::vector<bool> onPath;
  int fewest = -1;
  for (int attempt = 0; attempt < 12; ++attempt) {
    std::vector<bool> paths = ParityPaths(odd, open, adj, edges.size(), rng);
    if (paths.empty()) continue;
    const int count = int(std::count(paths.begin(), paths.end(), true));
    if (fewest < 0 || count < fewest) fewest = count, onPath = std::move(paths);
  }
  if (fewest < 0 || (fewest > 0 && !plan.repeats)) return std::nullopt;
  std::vector<Kind> kind(edges.size(), Kind::Normal);
  for (size_t e = 0; e < edges.size(); ++e)
    if (onPath[e]) kind[e] = Kind::Repeat;
  if (plan.repeats) AddRepeatLoops(edges, n, rng.Int(0, plan.maxExtraLoops), kind, rng);

  // The stroke starts on an odd dot when there are two, anywhere otherwise.
  std::vector<int> passesAt(static_cast<size_t>(n), 0), oddNow;
  for (size_t e = 0; e < edges.size(); ++e) {
    passesAt[size_t(edges[e].first)] += Passes(kind[e]);
    passesAt[size_t(edges[e].second)] += Passes(kind[e]);
  }
  for (int v = 0; v < n; ++v)
    if (passesAt[size_t(v)] % 2) oddNow.push_back(v);
  if (oddNow.size() > 2) return std::nullopt;
  const int start = oddNow.empty() ? rng.Int(0, n - 1) : rng.Pick(oddNow);
  std::vector<Step> stroke = StrokeThrough(n, edges, kind, start);

  if (plan.arrows) {
    std::vector<int> normal;
    for (size_t e = 0; e < edges.size(); ++e)
      if (kind[e] == Kind::Normal) normal.push_back(int(e));
    const int most = std::min(plan.maxArrows, int(plan.arrowShare * double(normal.size())));
    const int count = std::min(rng.Int(plan.minArrows, std::max(plan.minArrows, most)), int(normal.size()));
    rng.Shuffle(normal);
    for (int i = 0; i < count; ++i) kind[size_t(normal[size_t(i)])] = Kind::Arrow;
  }
  return Listed(figure, stroke, kind);
}

}  // namespace ub
