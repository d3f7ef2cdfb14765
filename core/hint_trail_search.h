#pragma once
// The hint's depth-first search without its backtracking: time about linear in the passes, no
// recursion, no step undone.
//
// The search's answer is the first trail it meets: at each dot, the first link from which all
// the remaining passes can still be drawn. The walk here takes each dot's first admissible link
// and writes dots down as it backs out (Hierholzer's walk, read backwards), which gives the same
// trail (see Walk). Admissible means the passes left can still be oriented so that, with the
// arrows, every dot has as many passes in as out except the walk's dot (one more out) and its
// end (one more in). That orientation, the witness, is found once by augmenting paths and then
// repaired per step along one path: a link against it is admissible exactly when a witness path
// leads from the walk's dot to the link's other dot.
#include <cstdint>
#include <vector>

#include "core/shape_data.h"

namespace ub {

enum class TrailResult { Found, NoTrail, NotAStroke };

class TrailSearch {
 public:
  // Lays out the shape's passes, each dot's links in the hint's order (normal edges, then repeat
  // edges, then arrows, each in list order). False for a malformed shape (a dot out of range, a
  // self-loop, two edges joining the same two dots); every search on it is then NotAStroke.
  bool Build(const ShapeData& shape);

  // Extends path, a stroke whose every step uses a pass (empty: the search picks the start),
  // into a trail using every pass, taking at each dot its first link from which the rest can
  // still be drawn. Otherwise path is left as given. Allocates nothing but path's growth.
  TrailResult Complete(std::vector<int>& path);

 private:
  struct Link {
    int32_t next;
    uint32_t ref;  // pair << 2 | arrow << 1 | (the dot holding the link is the pair's from)
    int pair() const { return int(ref >> 2); }
    bool arrow() const { return ref & 2; }
    bool fromHere() const { return ref & 1; }
  };
  struct Pair {
    int32_t from, to;  // an arrow points from -> to
    int32_t weight;
    bool arrow;
  };
  struct PairState {
    int8_t left;     // passes not yet used
    int8_t forward;  // of those, two-way units the witness orients from -> to
  };

  int Other(int p, int dot) const { return pairs[size_t(p)].from ^ pairs[size_t(p)].to ^ dot; }
  // Two-way units the witness runs away from the dot holding l, and toward it.
  int UnitsOut(Link l) const;
  int UnitsIn(Link l) const { return state[size_t(l.pair())].left - UnitsOut(l); }
  void TurnUnit(int p, int fromDot);  // a witness unit fromDot -> other now runs the other way
  void UsePass(Link l);  // by the dot holding l; dot pass counts are kept by the stroke replay only
  template <class Visit>
  bool ForLive(int x, Visit&& visit);
  int32_t FirstOpenLink(int32_t k, int32_t end);
  const Link* FindLink(int from, int to) const;
  void Reset();
  bool Replay(const std::vector<int>& stroke);
  void BuildLive();
  int CountOddDots(int found[2]) const;
  bool OrientWitness(int start, int end);
  bool Augment(int source);
  bool TurnPathBetween(int from, int to);
  void Walk(std::vector<int>& path);
  uint32_t NextSearchStamp();

  bool wellFormed = false;
  int nNode = 0;
  int nPass = 0;
  int nArrow = 0;
  std::vector<Pair> pairs;
  // Per dot, in slots [linkStart[v], linkStart[v + 1]): the links leaving it in the hint's
  // order up to outEnd[v], then the arrows arriving.
  std::vector<int32_t> linkStart, outEnd;
  std::vector<Link> links;
  std::vector<Link> byNext;         // each dot's leaving links sorted by next dot, for stroke replay
  std::vector<int32_t> baseDegree;  // passes touching each dot, arrows counted at both ends

  // Per search; sized once per shape.
  std::vector<PairState> state;
  std::vector<int32_t> degree;  // passes left touching each dot, after the stroke
  std::vector<int32_t> skip;              // per link slot: where to look next once it is used up
  std::vector<Link> live;                 // per dot, in its slots: pairs open to searches, or used up since
  std::vector<int32_t> liveCount;         // per dot
  std::vector<int32_t> excess;            // witness out - in, minus what the trail needs
  std::vector<int8_t> walked;             // per pair: units the first walk of the witness oriented
  std::vector<int32_t> cursor;            // per dot: that walk's next link to try
  std::vector<uint32_t> mark;             // per dot: the search stamp of the side that reached it
  std::vector<int32_t> parentA, parentB;  // the pair a dot was reached by
  std::vector<int32_t> queueA, queueB;
  std::vector<int32_t> stack, backedOut;  // the walk: dots on it, dots backed out of
  uint32_t searchStamp = 0;
  int passesLeft = 0;
  int arrowsLeft = 0;
};

}  // namespace ub
