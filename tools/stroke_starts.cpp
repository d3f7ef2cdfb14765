#include "tools/stroke_starts.h"

#include <algorithm>

namespace ub {
namespace {

// Augmenting paths over a bipartite graph: undirected passes on the left, dots on the
// right with room for `need` leaving passes each. Small graphs, so a plain search will do.
class PassOrientation {
 public:
  PassOrientation(std::vector<std::pair<int, int>> passes, std::vector<int> need)
      : passes_(std::move(passes)), need_(std::move(need)), from_(passes_.size(), -1), byDot_(need_.size()) {}

  bool Feasible() {
    for (size_t p = 0; p < passes_.size(); ++p) {
      std::vector<bool> seen(need_.size(), false);
      if (!Place(int(p), seen)) return false;
    }
    for (size_t v = 0; v < need_.size(); ++v)
      if (int(byDot_[v].size()) != need_[v]) return false;
    return true;
  }

 private:
  // Gives pass p a dot to leave from, moving other passes along when a dot is full.
  bool Place(int p, std::vector<bool>& seen) {
    for (int v : {passes_[size_t(p)].first, passes_[size_t(p)].second}) {
      if (seen[size_t(v)]) continue;
      seen[size_t(v)] = true;
      auto& at = byDot_[size_t(v)];
      if (int(at.size()) < need_[size_t(v)]) {
        at.push_back(p);
        from_[size_t(p)] = v;
        return true;
      }
      for (size_t k = 0; k < at.size(); ++k) {
        const int q = at[k];
        if (Place(q, seen)) {
          at[k] = p;
          from_[size_t(p)] = v;
          return true;
        }
      }
    }
    return false;
  }

  std::vector<std::pair<int, int>> passes_;
  std::vector<int> need_;
  std::vector<int> from_;
  std::vector<std::vector<int>> byDot_;
};

bool InOnePiece(const ShapeData& shape) {
  const int n = shape.nPoint();
  std::vector<int> parent(static_cast<size_t>(n));
  for (int v = 0; v < n; ++v) parent[size_t(v)] = v;
  auto find = [&](int v) {
    while (parent[size_t(v)] != v) v = parent[size_t(v)] = parent[size_t(parent[size_t(v)])];
    return v;
  };
  std::vector<bool> used(size_t(n), false);
  for (const auto* list : {&shape.edges, &shape.arrowEdges, &shape.repeatEdges})
    for (Int2 e : *list) {
      parent[size_t(find(e.x))] = find(e.y);
      used[size_t(e.x)] = used[size_t(e.y)] = true;
    }
  int root = -1;
  for (int v = 0; v < n; ++v) {
    if (!used[size_t(v)]) continue;
    if (root < 0) root = find(v);
    if (find(v) != root) return false;
  }
  return root >= 0;
}

// Whether a stroke from s to t exists (s == t: a closed one).
bool StrokeBetween(const ShapeData& shape, int s, int t) {
  const int n = shape.nPoint();
  std::vector<int> balance(size_t(n), 0), undirected(size_t(n), 0);  // arrows out minus in; undirected passes
  std::vector<std::pair<int, int>> passes;
  for (Int2 e : shape.arrowEdges) ++balance[size_t(e.x)], --balance[size_t(e.y)];
  for (Int2 e : shape.edges) passes.push_back({e.x, e.y});
  for (Int2 e : shape.repeatEdges) passes.push_back({e.x, e.y}), passes.push_back({e.x, e.y});
  for (auto [a, b] : passes) ++undirected[size_t(a)], ++undirected[size_t(b)];
  std::vector<int> need(size_t(n), 0);
  for (int v = 0; v < n; ++v) {
    const int target = s == t ? 0 : v == s ? 1 : v == t ? -1 : 0;
    // leaving - entering = balance + need - (undirected - need) must equal target
    const int twice = target - balance[size_t(v)] + undirected[size_t(v)];
    if (twice < 0 || twice % 2 || twice / 2 > undirected[size_t(v)]) return false;
    need[size_t(v)] = twice / 2;
  }
  return PassOrientation(std::move(passes), std::move(need)).Feasible();
}

bool InRange(const ShapeData& shape) {
  const int n = shape.nPoint();
  for (const auto* list : {&shape.edges, &shape.arrowEdges, &shape.repeatEdges})
    for (Int2 e : *list)
      if (e.x < 0 || e.y < 0 || e.x >= n || e.y >= n) return false;
  return true;
}

// The dots with an odd number of passes, and those with any.
void PassParity(const ShapeData& shape, std::vector<int>& odd, std::vector<int>& used) {
  const int n = shape.nPoint();
  std::vector<int> passes(size_t(n), 0);
  for (Int2 e : shape.edges) ++passes[size_t(e.x)], ++passes[size_t(e.y)];
  for (Int2 e : shape.arrowEdges) ++passes[size_t(e.x)], ++passes[size_t(e.y)];
  for (Int2 e : shape.repeatEdges) passes[size_t(e.x)] += 2, passes[size_t(e.y)] += 2;
  for (int v = 0; v < n; ++v) {
    if (passes[size_t(v)] % 2) odd.push_back(v);
    if (passes[size_t(v)] > 0) used.push_back(v);
  }
}

}  // namespace

bool CanStrokeFrom(const ShapeData& shape, int dot) {
  if (!InRange(shape)) return false;
  std::vector<int> odd, used;
  PassParity(shape, odd, used);
  if (used.empty()) return true;
  if (std::find(used.begin(), used.end(), dot) == used.end() || !InOnePiece(shape)) return false;
  if (odd.empty()) return StrokeBetween(shape, dot, dot);
  if (odd.size() != 2 || (odd[0] != dot && odd[1] != dot)) return false;
  return StrokeBetween(shape, dot, odd[0] == dot ? odd[1] : odd[0]);
}

std::vector<int> FindStrokeStarts(const ShapeData& shape) {
  if (!InRange(shape) || !InOnePiece(shape)) return {};
  std::vector<int> odd, used;
  PassParity(shape, odd, used);
  std::vector<int> starts;
  if (odd.empty()) {
    if (StrokeBetween(shape, used.front(), used.front())) starts = used;  // a closed stroke begins anywhere on it
  } else if (odd.size() == 2) {
    for (int k = 0; k < 2; ++k)
      if (StrokeBetween(shape, odd[size_t(k)], odd[size_t(1 - k)])) starts.push_back(odd[size_t(k)]);
  }
  return starts;
}

}  // namespace ub
