#include "core/hint_trail_search.h"

#include <algorithm>
#include <utility>

namespace ub {

bool TrailSearch::Build(const ShapeData& shape) {
  nNode = shape.nPoint();
  pairs.clear();
  for (const Int2& e : shape.edges) pairs.push_back({e.x, e.y, 1, false});
  for (const Int2& e : shape.repeatEdges) pairs.push_back({e.x, e.y, 2, false});
  for (const Int2& e : shape.arrowEdges) pairs.push_back({e.x, e.y, 1, true});

  std::vector<std::pair<int, int>> keys;
  keys.reserve(pairs.size());
  wellFormed = true;
  for (const Pair& p : pairs) {
    if (p.from < 0 || p.from >= nNode || p.to < 0 || p.to >= nNode || p.from == p.to) wellFormed = false;
    keys.push_back(std::minmax(p.from, p.to));
  }
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) wellFormed = false;
  if (!wellFormed) {
    nNode = 0;
    pairs.clear();
    return false;
  }

  // Links leave a dot in the order pairs were listed; arrows arriving come after them.
  const size_t n = size_t(nNode);
  std::vector<int32_t> outCount(n, 0), inCount(n, 0);
  baseDegree.assign(n, 0);
  nPass = nArrow = 0;
  for (const Pair& p : pairs) {
    ++outCount[size_t(p.from)];
    ++(p.arrow ? inCount : outCount)[size_t(p.to)];
    baseDegree[size_t(p.from)] += p.weight;
    baseDegree[size_t(p.to)] += p.weight;
    nPass += p.weight;
    nArrow += p.arrow;
  }
  linkStart.assign(n + 1, 0);
  outEnd.assign(n, 0);
  for (size_t v = 0; v < n; ++v) {
    outEnd[v] = linkStart[v] + outCount[v];
    linkStart[v + 1] = outEnd[v] + inCount[v];
  }
  links.assign(size_t(linkStart[n]), {});
  std::vector<int32_t> outAt(linkStart.begin(), linkStart.end() - 1), inAt(outEnd);
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    const uint32_t ref = uint32_t(i) << 2 | (p.arrow ? 2u : 0u);
    links[size_t(outAt[size_t(p.from)]++)] = {p.to, ref | 1};
    links[size_t(p.arrow ? inAt[size_t(p.to)]++ : outAt[size_t(p.to)]++)] = {p.from, ref};
  }
  byNext = links;
  for (size_t v = 0; v < n; ++v) {
    std::sort(byNext.begin() + linkStart[v], byNext.begin() + outEnd[v],
              [](const Link& a, const Link& b) { return a.next < b.next; });
  }

  state.assign(pairs.size(), {});
  walked.assign(pairs.size(), 0);
  skip.assign(links.size(), 0);
  live.assign(links.size(), {});
  liveCount.assign(n, 0);
  degree.assign(n, 0);
  excess.assign(n, 0);
  cursor.assign(n, 0);
  mark.assign(n, 0);
  parentA.assign(n, -1);
  parentB.assign(n, -1);
  queueA.assign(n, 0);
  queueB.assign(n, 0);
  stack.assign(size_t(nPass) + 1, 0);
  backedOut.assign(size_t(nPass) + 1, 0);
  searchStamp = 0;
  Reset();
  return true;
}

int TrailSearch::UnitsOut(Link l) const {
  const PairState& s = state[size_t(l.pair())];
  return l.fromHere() ? s.forward : s.left - s.forward;
}

void TrailSearch::TurnUnit(int p, int fromDot) {
  state[size_t(p)].forward += fromDot == pairs[size_t(p)].from ? -1 : 1;
}

void TrailSearch::UsePass(Link l) {
  PairState& s = state[size_t(l.pair())];
  // A unit the witness already runs this way when there is one; otherwise one against it,
  // whose balance the caller has made up by turning a path.
  if (!l.arrow() && (UnitsOut(l) > 0) == l.fromHere()) --s.forward;
  --s.left;
  --passesLeft;
  arrowsLeft -= l.arrow();
}

// Calls visit on the live links of dot x until it returns true; pairs used up since are
// dropped on the way, by moving the list's last entry into their slot.
template <class Visit>
bool TrailSearch::ForLive(int x, Visit&& visit) {
  const int32_t first = linkStart[size_t(x)];
  int32_t& count = liveCount[size_t(x)];
  for (int32_t k = first; k < first + count;) {
    const Link l = live[size_t(k)];
    const PairState s = state[size_t(l.pair())];
    if (s.left == 0) {
      live[size_t(k)] = live[size_t(first + --count)];
      continue;
    }
    if (visit(l)) return true;
    ++k;
  }
  return false;
}

// The first leaving link from slot k on with passes left; used-up links are skipped for good.
int32_t TrailSearch::FirstOpenLink(int32_t k, int32_t end) {
  int32_t r = k;
  while (r < end && state[size_t(links[size_t(r)].pair())].left == 0) r = skip[size_t(r)];
  for (int32_t j = k; j < r;) {
    const int32_t next = skip[size_t(j)];
    skip[size_t(j)] = r;
    j = next;
  }
  return r;
}

const TrailSearch::Link* TrailSearch::FindLink(int from, int to) const {
  const auto first = byNext.begin() + linkStart[size_t(from)], last = byNext.begin() + outEnd[size_t(from)];
  const auto it = std::lower_bound(first, last, to, [](const Link& l, int dot) { return l.next < dot; });
  return it != last && it->next == to ? &*it : nullptr;
}

// Two stamps per search: one for each side of a search from both ends.
uint32_t TrailSearch::NextSearchStamp() {
  searchStamp += 2;
  if (searchStamp < 2) {
    std::fill(mark.begin(), mark.end(), 0);
    searchStamp = 2;
  }
  return searchStamp;
}

void TrailSearch::Reset() {
  for (size_t i = 0; i < pairs.size(); ++i) state[i] = {int8_t(pairs[i].weight), 0};
  std::copy(baseDegree.begin(), baseDegree.end(), degree.begin());
  passesLeft = nPass;
  arrowsLeft = nArrow;
}

// The links with passes left, per dot; built once a stroke has passed the cheap tests.
void TrailSearch::BuildLive() {
  for (size_t v = 0; v < size_t(nNode); ++v) {
    int32_t count = 0;
    for (int32_t k = linkStart[v]; k < linkStart[v + 1]; ++k) {
      const Link l = links[size_t(k)];
      if (state[size_t(l.pair())].left > 0) live[size_t(linkStart[v] + count++)] = l;
    }
    liveCount[v] = count;
  }
}

bool TrailSearch::Replay(const std::vector<int>& stroke) {
  for (int dot : stroke) {
    if (dot < 0 || dot >= nNode) return false;
  }
  for (size_t i = 0; i + 1 < stroke.size(); ++i) {
    const Link* l = FindLink(stroke[i], stroke[i + 1]);
    if (!l || state[size_t(l->pair())].left == 0) return false;
    UsePass(*l);
    --degree[size_t(stroke[i])];
    --degree[size_t(stroke[i + 1])];
  }
  return true;
}

int TrailSearch::CountOddDots(int found[2]) const {
  int count = 0;
  for (int v = 0; v < nNode; ++v) {
    if (degree[size_t(v)] % 2 == 0) continue;
    if (count < 2) found[count] = v;
    ++count;
  }
  return count;
}

bool TrailSearch::OrientWitness(int start, int end) {
  if (arrowsLeft == 0) return true;  // two-way passes alone can always be oriented to match parity
  std::fill(excess.begin(), excess.end(), 0);
  --excess[size_t(start)];
  ++excess[size_t(end)];
  for (size_t i = 0; i < pairs.size(); ++i) {
    walked[i] = 0;
    state[i].forward = 0;
    if (!pairs[i].arrow) continue;
    excess[size_t(pairs[i].from)] += state[i].left;
    excess[size_t(pairs[i].to)] -= state[i].left;
  }
  // First the way the walk itself tries first: from start along each dot's first links, as
  // far as that goes. Where the witness agrees with the link order, the walk needs no repair.
  for (int v = 0; v < nNode; ++v) cursor[size_t(v)] = linkStart[size_t(v)];
  for (int x = start;;) {
    int32_t& k = cursor[size_t(x)];
    while (k < outEnd[size_t(x)] &&
           walked[size_t(links[size_t(k)].pair())] == state[size_t(links[size_t(k)].pair())].left) {
      ++k;
    }
    if (k == outEnd[size_t(x)]) break;
    const Link l = links[size_t(k)];
    ++walked[size_t(l.pair())];
    if (!l.arrow()) {
      state[size_t(l.pair())].forward += l.fromHere();
      ++excess[size_t(x)];
      --excess[size_t(l.next)];
    }
    x = l.next;
  }
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    PairState& s = state[i];
    if (p.arrow) continue;
    int32_t& a = excess[size_t(p.from)];
    int32_t& b = excess[size_t(p.to)];
    // The rest toward the dot needing outs more: few imbalances are left to augment.
    for (int u = walked[i]; u < s.left; ++u) {
      if (a <= b) {
        ++s.forward;
        ++a;
        --b;
      } else {
        --a;
        ++b;
      }
    }
  }
  for (int v = 0; v < nNode; ++v) {
    while (excess[size_t(v)] > 0) {
      if (!Augment(v)) return false;
    }
  }
  return true;
}

// Turns a witness path from source to a dot with too few outs. None means the dots source
// reaches already have every two-way pass on their border pointing in: no orientation exists.
bool TrailSearch::Augment(int source) {
  const uint32_t stamp = NextSearchStamp();
  int tail = 0;
  queueA[size_t(tail++)] = source;
  mark[size_t(source)] = stamp;
  for (int head = 0; head < tail; ++head) {
    const int x = queueA[size_t(head)];
    int sink = -1;
    ForLive(x, [&](Link l) {
      if (l.arrow() || mark[size_t(l.next)] == stamp || UnitsOut(l) == 0) return false;
      mark[size_t(l.next)] = stamp;
      parentA[size_t(l.next)] = l.pair();
      queueA[size_t(tail++)] = l.next;
      if (excess[size_t(l.next)] >= 0) return false;
      sink = l.next;
      return true;
    });
    if (sink < 0) continue;
    for (int y = sink; y != source;) {
      const int p = parentA[size_t(y)];
      const int prev = Other(p, y);
      TurnUnit(p, prev);
      y = prev;
    }
    excess[size_t(source)] -= 2;
    excess[size_t(sink)] += 2;
    return true;
  }
  return false;
}

// Searches a witness path from -> to through two-way passes, from both ends at once, and
// turns it: from gives two outs fewer, to two more, the dots between keep their balance.
bool TrailSearch::TurnPathBetween(int from, int to) {
  const uint32_t sideA = NextSearchStamp(), sideB = sideA + 1;
  int headA = 0, tailA = 0, headB = 0, tailB = 0;
  queueA[size_t(tailA++)] = from;
  queueB[size_t(tailB++)] = to;
  mark[size_t(from)] = sideA;
  mark[size_t(to)] = sideB;
  int meetA = -1, meetB = -1, meetPair = -1;
  // Each round grows the side with the smaller frontier.
  for (;;) {
    if (headA == tailA || headB == tailB) return false;
    if (tailA - headA > tailB - headB) {
      const int y = queueB[size_t(headB++)];
      const bool metFromB = ForLive(y, [&](Link l) {
        const uint32_t m = mark[size_t(l.next)];
        if (l.arrow() || m == sideB || UnitsIn(l) == 0) return false;
        if (m == sideA) {
          meetA = l.next, meetB = y, meetPair = l.pair();
          return true;
        }
        mark[size_t(l.next)] = sideB;
        parentB[size_t(l.next)] = l.pair();
        queueB[size_t(tailB++)] = l.next;
        return false;
      });
      if (metFromB) break;
      continue;
    }
    const int x = queueA[size_t(headA++)];
    const bool metFromA = ForLive(x, [&](Link l) {
      const uint32_t m = mark[size_t(l.next)];
      if (l.arrow() || m == sideA || UnitsOut(l) == 0) return false;
      if (m == sideB) {
        meetA = x, meetB = l.next, meetPair = l.pair();
        return true;
      }
      mark[size_t(l.next)] = sideA;
      parentA[size_t(l.next)] = l.pair();
      queueA[size_t(tailA++)] = l.next;
      return false;
    });
    if (metFromA) break;
  }
  TurnUnit(meetPair, meetA);
  for (int y = meetA; y != from;) {
    const int p = parentA[size_t(y)];
    const int prev = Other(p, y);
    TurnUnit(p, prev);
    y = prev;
  }
  for (int x = meetB; x != to;) {
    const int p = parentB[size_t(x)];
    TurnUnit(p, x);
    x = Other(p, x);
  }
  return true;
}

TrailResult TrailSearch::Complete(std::vector<int>& path) {
  if (!wellFormed) return TrailResult::NotAStroke;
  Reset();
  if (!Replay(path)) return TrailResult::NotAStroke;
  const size_t given = path.size();
  if (passesLeft == 0) {
    if (!path.empty()) return TrailResult::Found;
    if (nNode == 0) return TrailResult::NoTrail;
    path.push_back(0);
    return TrailResult::Found;
  }

  // Where the trail can start and end. From nothing, the first dot that can start one: with
  // two odd dots one of them, otherwise the first dot touching a pass.
  int odd[2] = {-1, -1};
  const int nOdd = CountOddDots(odd);
  int start = path.empty() ? 0 : path.back();
  int end = start;
  if (path.empty()) {
    if (nOdd == 2) {
      start = odd[0];
      end = odd[1];
    } else {
      while (degree[size_t(start)] == 0) ++start;
      end = start;
    }
  } else if (nOdd == 2 && (odd[0] == start || odd[1] == start)) {
    end = odd[0] == start ? odd[1] : odd[0];
  }
  if ((nOdd != 0 && end == start) || nOdd > 2 || degree[size_t(start)] == 0) return TrailResult::NoTrail;
  if (arrowsLeft > 0) {
    BuildLive();
    if (!OrientWitness(start, end)) {
      // From nothing, the arrows may allow the trail only from the other odd dot.
      if (!path.empty() || nOdd != 2 || !OrientWitness(end, start)) return TrailResult::NoTrail;
      std::swap(start, end);
    }
  }
  if (path.empty()) path.push_back(start);
  Walk(path);
  if (passesLeft > 0) {  // the passes left are not all connected to the stroke's end
    path.resize(given);
    return TrailResult::NoTrail;
  }
  return TrailResult::Found;
}

// The depth-first walk that always takes a dot's first admissible link and writes dots down as
// it backs out (Hierholzer's), read backwards. Admissible: the passes left after the link can
// still be oriented to balance. The witness stays balanced for a trail from the walk's dot to
// its end: the trail's end, and after the first back-out the dot the current closed walk left
// from. A link along the witness is admissible; one against it exactly when a witness path
// leads there, which is then turned.
//
// This gives the depth-first search's first solution. Of a dot's admissible links at most one
// cannot start the rest of the trail: a bridge toward the end. The walk down it uses up all
// beyond and backs out, so it is written last, after the walk down the next admissible link,
// the one the search takes. Any other link's walk uses up all it reaches before backing out,
// so the first admissible link is written first.
void TrailSearch::Walk(std::vector<int>& path) {
  for (size_t k = 0; k < skip.size(); ++k) skip[k] = int32_t(k) + 1;
  int top = 0, written = 0;
  stack[size_t(top++)] = path.back();
  while (top > 0) {
    const int v = stack[size_t(top - 1)];
    const int32_t last = outEnd[size_t(v)];
    int32_t k = FirstOpenLink(linkStart[size_t(v)], last);
    for (; k < last; k = FirstOpenLink(k + 1, last)) {
      const Link l = links[size_t(k)];
      if (l.arrow() || arrowsLeft == 0 || UnitsOut(l) > 0 || TurnPathBetween(v, l.next)) break;
    }
    if (k < last) {
      UsePass(links[size_t(k)]);
      stack[size_t(top++)] = links[size_t(k)].next;
    } else {
      backedOut[size_t(written++)] = v;
      --top;
    }
  }
  for (int i = written - 2; i >= 0; --i) path.push_back(backedOut[size_t(i)]);
}

}  // namespace ub
