/*
 * Turns a shape into links between dots that share a count of passes left per edge, then plays
 * strokes on it. One query searches depth first for a stroke that gets stuck, the other plays
 * random strokes to their end. Both work on left_ and restore it from passes_ first.
 */
#include "tools/stroke_explorer.h"

namespace ub {

StrokeExplorer::StrokeExplorer(const ShapeData& shape) : links_(shape.vertices.size()) {
  const int n = shape.nPoint();
  auto add = [&](Int2 e, int passes, bool bothWays) {
    // A skipped edge does not count in total_ either, so it cannot keep strokes from being
    // complete.
    if (e.x < 0 || e.y < 0 || e.x >= n || e.y >= n) return;
    const int edge = int(passes_.size());
    passes_.push_back(passes);
    total_ += passes;
    links_[size_t(e.x)].push_back({e.y, edge});
    // Both directions share one edge index, so a pass drawn either way uses up the same count.
    if (bothWays) links_[size_t(e.y)].push_back({e.x, edge});
  };
  for (Int2 e : shape.edges) add(e, 1, true);
  for (Int2 e : shape.repeatEdges) add(e, 2, true);
  for (Int2 e : shape.arrowEdges) add(e, 1, false);
  left_ = passes_;
}

void StrokeExplorer::Reset() {
  left_ = passes_;
  moves_ = 0;
  overBudget_ = false;
}

// Whether some way on from `dot`, with `drawn` passes drawn, gets stuck before the end.
bool StrokeExplorer::Stuck(int dot, int drawn) {
  bool moved = false;
  for (const Link& link : links_[size_t(dot)]) {
    if (left_[size_t(link.edge)] == 0) continue;
    if (++moves_ > budget_) {
      overBudget_ = true;
      return false;
    }
    moved = true;
    --left_[size_t(link.edge)];
    const bool stuck = Stuck(link.next, drawn + 1);
    // Put back before any return, so the caller's loop sees the counts it had.
    ++left_[size_t(link.edge)];
    if (stuck) return true;
    if (overBudget_) return false;
  }
  // With total_ 3, having no move after 2 passes is a dead end; after 3 the stroke is complete.
  return !moved && drawn < total_;
}

StrokeExplorer::Outcome StrokeExplorer::FindDeadEnd(int start, int64_t budget) {
  Reset();
  budget_ = budget;
  if (start < 0 || start >= int(links_.size())) return Outcome::NotFound;
  if (Stuck(start, 0)) return Outcome::Found;
  return overBudget_ ? Outcome::OverBudget : Outcome::NotFound;
}

double StrokeExplorer::RandomStrokeSuccess(const std::vector<int>& starts, int strokes, Rng& rng) {
  if (starts.empty() || strokes <= 0) return 0;
  int complete = 0;
  std::vector<const Link*> open;
  for (int k = 0; k < strokes; ++k) {
    left_ = passes_;
    int dot = rng.Pick(starts), drawn = 0;
    while (true) {
      open.clear();
      // A repeat edge with two passes left is still one choice, no likelier than a normal edge.
      for (const Link& link : links_[size_t(dot)])
        if (left_[size_t(link.edge)] > 0) open.push_back(&link);
      if (open.empty()) break;
      const Link* link = rng.Pick(open);
      --left_[size_t(link->edge)];
      dot = link->next;
      ++drawn;
    }
    if (drawn == total_) ++complete;
  }
  return double(complete) / strokes;
}

}  // namespace ub
