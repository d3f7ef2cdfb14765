#pragma once
// The hint's search as plain exhaustive depth-first backtracking over each dot's links in
// order: what the fast search must agree with. It finishes only on small shapes; an optional
// deadline lets a benchmark stop it.
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/shape_data.h"

namespace ub::test {

class ReferenceHintSearch {
 public:
  using Clock = std::chrono::steady_clock;

  ReferenceHintSearch() = default;
  explicit ReferenceHintSearch(const ShapeData& shape) { SetupShape(shape); }

  void SetupShape(const ShapeData& shape) {
    nEdge = shape.PassCount();
    nodes.resize(size_t(shape.nPoint()));
    for (auto& links : nodes) links.clear();
    for (const Int2& e : shape.edges) {
      nodes[size_t(e.x)].push_back({e.y, 1, 0});
      nodes[size_t(e.y)].push_back({e.x, 1, 0});
    }
    for (const Int2& e : shape.repeatEdges) {
      nodes[size_t(e.x)].push_back({e.y, 2, 0});
      nodes[size_t(e.y)].push_back({e.x, 2, 0});
    }
    for (const Int2& e : shape.arrowEdges) nodes[size_t(e.x)].push_back({e.y, 1, 0});
  }

  // chain must be a stroke of this shape (every id in range). Past the deadline it returns
  // false with hitDeadline() set.
  bool CanGoByChain(const std::vector<int>& chain, std::vector<int>& finalChain,
                    Clock::time_point until = Clock::time_point::max()) {
    deadline = until;
    timedOut = false;
    steps = 0;
    finalChain.clear();
    for (auto& links : nodes) {
      for (Link& l : links) l.fill = 0;
    }
    temp.clear();
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      Fill(chain[i], chain[i + 1]);
      Fill(chain[i + 1], chain[i]);
      temp.push_back(chain[i]);
    }
    if (chain.empty()) {
      for (int s = 0; s < int(nodes.size()) && !timedOut; ++s) {
        temp = {s};
        if (TrySearchDepth()) {
          finalChain = temp;
          return true;
        }
        temp.clear();
      }
      return false;
    }
    temp.push_back(chain.back());
    const bool found = TrySearchDepth();
    if (!timedOut) finalChain = temp;
    return found;
  }

  bool hitDeadline() const { return timedOut; }

 private:
  struct Link {
    int next, weight, fill;
  };

  // Raw pointers in the loops keep unoptimised builds quick enough for the property tests.
  Link* FirstLink(int node, int next) {
    std::vector<Link>& links = nodes[size_t(node)];
    for (Link *l = links.data(), *end = l + links.size(); l != end; ++l) {
      if (l->next == next) return l;
    }
    return nullptr;
  }
  void Fill(int node, int next) {
    if (Link* l = FirstLink(node, next); l && l->fill < l->weight) ++l->fill;
  }
  void Erase(int node, int next) {
    if (Link* l = FirstLink(node, next); l && l->fill > 0) --l->fill;
  }

  bool TrySearchDepth() {
    if (int(temp.size()) == nEdge + 1) return true;
    if (++steps % 4096 == 0 && Clock::now() > deadline) timedOut = true;
    if (timedOut) return false;
    const int c = temp.back();
    std::vector<Link>& links = nodes[size_t(c)];
    for (Link *l = links.data(), *end = l + links.size(); l != end; ++l) {
      if (l->fill >= l->weight) continue;
      const int n = l->next;
      ++l->fill;
      Fill(n, c);
      temp.push_back(n);
      if (TrySearchDepth()) return true;
      if (timedOut) return false;
      Erase(n, c);
      --l->fill;
      temp.pop_back();
    }
    return false;
  }

  std::vector<std::vector<Link>> nodes;
  int nEdge = 0;
  std::vector<int> temp;
  Clock::time_point deadline;
  bool timedOut = false;
  long steps = 0;
};

}  // namespace ub::test
