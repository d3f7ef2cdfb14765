/*
 * Checks HintCalculator, which is given a shape and a stroke already drawn and answers whether the
 * stroke can be carried on until each edge is used up, and with which path. Small hand-made shapes
 * pin exact answers, refusals and the order of links. Random shapes and all shapes on four dots
 * are put both to it and to ReferenceHintSearch, and the two must agree on the path as well as on
 * the yes or no. For big shapes OpenPasses replays the answer instead. SetupShape has to come
 * before the questions about a shape, and one calculator is reused across shapes, so state left
 * over from an earlier one would show.
 */
#include "core/hint_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "tests/reference_hint_search.h"

namespace ub {
namespace {

using Path = std::vector<int>;

// The vertices all get the same default position and only their number counts here, so a shape can
// have dots that no edge touches.
ShapeData Shape(int dots, std::vector<Int2> edges, std::vector<Int2> arrows = {}, std::vector<Int2> repeats = {}) {
  ShapeData s;
  s.vertices.assign(size_t(dots), Vec2());
  s.edges = std::move(edges);
  s.arrowEdges = std::move(arrows);
  s.repeatEdges = std::move(repeats);
  return s;
}

std::string PathText(const Path& path) {
  std::string s;
  for (int d : path) s += (s.empty() ? "" : " ") + std::to_string(d);
  return "[" + s + "]";
}

// OpenPasses still open between dots, keyed by (from, to); both keys of a two-way edge share one count.
class OpenPasses {
 public:
  // Gives a normal edge or an arrow one pass and a repeat edge two, the same weights the
  // calculator is expected to use.
  explicit OpenPasses(const ShapeData& s) {
    for (Int2 e : s.edges) Open(e, 1, false);
    for (Int2 e : s.repeatEdges) Open(e, 2, false);
    for (Int2 e : s.arrowEdges) Open(e, 1, true);
  }
  bool CanStep(int a, int b) const {
    auto it = index.find({a, b});
    return it != index.end() && counts[it->second] > 0;
  }
  // Needs CanStep to hold first: an unknown pair makes at() throw, and a used-up one would go
  // below zero, after which AllUsed could no longer be true.
  void Step(int a, int b) { --counts[index.at({a, b})]; }
  bool AllUsed() const {
    return std::all_of(counts.begin(), counts.end(), [](int c) { return c == 0; });
  }
  // The map is sorted by (from, to), so starting at the smallest possible target visits just the
  // entries leaving a, in rising order of target. That fixed order keeps the random strokes the
  // same for the same seed.
  std::vector<int> Targets(int a) const {
    std::vector<int> out;
    for (auto it = index.lower_bound({a, INT32_MIN}); it != index.end() && it->first.first == a; ++it) {
      if (counts[it->second] > 0) out.push_back(it->first.second);
    }
    return out;
  }

 private:
  // The index is stored before the push, while counts.size() is still the slot the new count will
  // take. For a two-way edge both directions point to that slot, so a step from 0 to 1 also uses
  // up the way back. An arrow gets no reverse key.
  void Open(Int2 e, int n, bool arrow) {
    index[{e.x, e.y}] = counts.size();
    if (!arrow) index[{e.y, e.x}] = counts.size();
    counts.push_back(n);
  }
  std::vector<int> counts;
  std::map<std::pair<int, int>, size_t> index;
};

// Replays the path pass by pass, then asks that nothing is left open. A single dot is a complete
// trail only for a shape without edges, and an empty path is not one.
bool IsCompleteTrail(const ShapeData& s, const Path& path) {
  OpenPasses passes(s);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (!passes.CanStep(path[i], path[i + 1])) return false;
    passes.Step(path[i], path[i + 1]);
  }
  return !path.empty() && passes.AllUsed();
}

// A stroke the drawing could make: a random walk over open passes, from a random dot.
Path RandomStroke(const ShapeData& s, std::mt19937& rng, int maxSteps) {
  if (s.nPoint() == 0) return {};
  OpenPasses passes(s);
  Path stroke = {int(rng() % unsigned(s.nPoint()))};
  // Stops early when the last dot has no open pass left. With maxSteps 0 the stroke is just its
  // starting dot.
  for (int i = 0; i < maxSteps; ++i) {
    const std::vector<int> targets = passes.Targets(stroke.back());
    if (targets.empty()) break;
    const int next = targets[rng() % targets.size()];
    passes.Step(stroke.back(), next);
    stroke.push_back(next);
  }
  return stroke;
}

// With two links to dot 3, each of weight 1, only the first is looked at: once it is full the dot
// counts as unreachable although the second is still empty. Dot 5 has weight 2 and takes two
// passes. Filling and erasing stop at the weight and at zero.
TEST(HintNodeDataTest, LookupsActOnTheFirstLinkToADot) {
  NodeData node;
  node.AddNextNode(3, 1, 0);
  node.AddNextNode(5, 2, 0);
  node.AddNextNode(3, 1, 0);
  EXPECT_EQ(node.nEdge(), 3);
  EXPECT_EQ(node.IndexOfLinkNode(3), 0);
  EXPECT_EQ(node.IndexOfLinkNode(5), 1);
  EXPECT_EQ(node.IndexOfLinkNode(7), -1);

  EXPECT_TRUE(node.TryGoToNode(3));
  EXPECT_FALSE(node.TryGoToNode(3));  // the second link to 3 is never tried
  EXPECT_FALSE(node.CanGoToNode(3));
  EXPECT_EQ(node.linkNodes[2].fill, 0);
  EXPECT_FALSE(node.TryGoToNode(7));

  EXPECT_TRUE(node.TryGoToNode(5));
  EXPECT_TRUE(node.CanGoToNode(5));
  node.FillPathToNode(5);
  node.FillPathToNode(5);  // full: stays at its weight
  EXPECT_EQ(node.linkNodes[1].fill, 2);
  EXPECT_FALSE(node.TryGoToNode(5));

  node.ErasePathToNode(3);
  node.ErasePathToNode(3);  // empty: stays at zero
  node.ErasePathToNode(7);
  EXPECT_EQ(node.linkNodes[0].fill, 0);
  node.ClearFill();
  for (const LinkNode& l : node.linkNodes) EXPECT_EQ(l.fill, 0);
}

TEST(HintCalculatorTest, LinksFollowNormalThenRepeatThenArrowEdges) {
  HintCalculator calc;
  calc.SetupShape(Shape(4, {{0, 1}, {2, 0}}, {{0, 3}, {3, 2}}, {{1, 2}}));
  // Passes are counted, not edges: two normal, two arrows and one repeat edge counted twice make
  // 6.
  EXPECT_EQ(calc.nEdge, 6);
  EXPECT_TRUE(calc.existOddVert);  // dot 0 holds three links
  // One row of {next dot, weight} per dot. The arrow from 0 to 3 appears under dot 0 but not under
  // dot 3, while the repeat edge 1-2 appears under both ends with weight 2.
  const std::vector<std::vector<std::pair<int, int>>> expected = {
      {{1, 1}, {2, 1}, {3, 1}}, {{0, 1}, {2, 2}}, {{0, 1}, {1, 2}}, {{2, 1}}};
  ASSERT_EQ(calc.nodeDatas.size(), expected.size());
  for (size_t n = 0; n < expected.size(); ++n) {
    std::vector<std::pair<int, int>> links;
    for (const LinkNode& l : calc.nodeDatas[n].linkNodes) links.push_back({l.nextNode, l.weight});
    EXPECT_EQ(links, expected[n]) << "dot " << n;
  }
  // The same calculator is set up again, so the odd flag and the links of the first shape must not
  // survive. In a triangle each dot holds two links.
  calc.SetupShape(Shape(3, {{0, 1}, {1, 2}, {2, 0}}));
  EXPECT_FALSE(calc.existOddVert);
}

// A stroke that is legal but can't be finished gives false and returns the stroke itself, unlike
// the empty result of a refused one. In the last repeat case dot 1 has two links but three passes,
// so it is an odd dot and a valid start; going to 0 first would strand the two passes to 2, hence
// 1 2 1 0.
TEST(HintCalculatorTest, SmallShapes) {
  const ShapeData triangle = Shape(3, {{0, 1}, {1, 2}, {2, 0}});
  const ShapeData path = Shape(3, {{0, 1}, {1, 2}});
  const ShapeData repeat = Shape(2, {}, {}, {{0, 1}});
  const ShapeData arrow = Shape(2, {}, {{0, 1}});
  const ShapeData normalAndRepeat = Shape(3, {{0, 1}}, {}, {{1, 2}});
  const ShapeData lone = Shape(2, {});
  struct Case {
    const char* name;
    const ShapeData& shape;
    Path chain;
    bool ok;
    Path expected;
  } cases[] = {
      {"triangle from nothing", triangle, {}, true, {0, 1, 2, 0}},
      {"triangle after one step", triangle, {0, 1}, true, {0, 1, 2, 0}},
      {"triangle finished", triangle, {1, 0, 2, 1}, true, {1, 0, 2, 1}},
      {"path from its end", path, {0}, true, {0, 1, 2}},
      {"path from nothing", path, {}, true, {0, 1, 2}},
      {"path from its middle", path, {1}, false, {1}},
      {"path half drawn the wrong way", path, {1, 0}, false, {1, 0}},
      {"repeat edge", repeat, {0}, true, {0, 1, 0}},
      {"arrow from nothing", arrow, {}, true, {0, 1}},
      {"arrow from its head", arrow, {1}, false, {1}},
      {"repeat edge passes count, not links", normalAndRepeat, {1}, true, {1, 2, 1, 0}},
      {"no edges", lone, {}, true, {0}},
  };
  HintCalculator calc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calc.SetupShape(c.shape);
    // A junk value that no case expects, so a result that was not overwritten is noticed.
    Path result = {42};
    EXPECT_EQ(calc.CanGoByChain(c.chain, result), c.ok);
    EXPECT_EQ(PathText(result), PathText(c.expected));
  }
  calc.SetupShape(repeat);
  EXPECT_EQ(calc.nEdge, 2);
}

// In order: dots out of range, a normal edge drawn twice, two dots with no edge between them, an
// arrow taken backwards, a third pass over the repeat edge 3-0, and a normal edge reused from its
// other end.
TEST(HintCalculatorTest, RefusesWhatIsNotAStroke) {
  const ShapeData shape = Shape(4, {{0, 1}, {1, 2}}, {{2, 3}}, {{3, 0}});
  const Path chains[] = {
      {4}, {-1}, {0, 5}, {0, 1, 0}, {0, 2}, {3, 2}, {0, 1, 2, 3, 0, 3, 0}, {1, 0, 1},
  };
  HintCalculator calc;
  calc.SetupShape(shape);
  for (const Path& chain : chains) {
    Path result = {42};
    EXPECT_FALSE(calc.CanGoByChain(chain, result)) << PathText(chain);
    EXPECT_TRUE(result.empty()) << PathText(chain);
  }
  Path result;
  // The full answer has five steps: 0-1, 1-2, the arrow 2 to 3, then 3-0 both ways.
  EXPECT_TRUE(calc.CanGoByChain({}, result));  // refusals leave nothing behind
  EXPECT_EQ(PathText(result), "[0 1 2 3 0 3]");
}

// Covers dots out of range, an edge from a dot to itself, and pairs listed twice in the same or in
// different lists, two opposing arrows included. Dots 0 and 1 exist in each shape, so even the
// empty chain and a single dot are refused because of the shape, not the chain.
TEST(HintCalculatorTest, MalformedShapesAreRefusedWithoutCrashing) {
  const ShapeData shapes[] = {
      Shape(2, {{0, 2}}),
      Shape(2, {{-1, 0}}),
      Shape(2, {}, {{0, 7}}),
      Shape(2, {}, {}, {{3, 1}}),
      Shape(2, {{1, 1}}),
      Shape(2, {{0, 1}, {1, 0}}),
      Shape(2, {{0, 1}}, {{1, 0}}),
      Shape(3, {{0, 1}}, {}, {{1, 0}}),
      Shape(2, {}, {{0, 1}, {1, 0}}),
  };
  HintCalculator calc;
  for (const ShapeData& s : shapes) {
    calc.SetupShape(s);
    for (const Path& chain : {Path{}, Path{0}, Path{0, 1}, Path{1}}) {
      Path result = {42};
      EXPECT_FALSE(calc.CanGoByChain(chain, result));
      EXPECT_TRUE(result.empty());
    }
  }
}

// A shape drawn by a random walk over `dots` points: the walk solves it. A pair walked once is
// a normal edge or (sometimes) an arrow the walk's way, a pair walked twice a repeat edge. Lists
// come out shuffled and two-way edges stored either way round.
ShapeData WalkShape(std::mt19937& rng, int dots, int steps) {
  struct Use {
    int count;
    Int2 arrow;  // {0, 0} when two-way
  };
  std::map<std::pair<int, int>, Use> uses;  // by unordered pair
  int at = int(rng() % unsigned(dots));
  for (int i = 0; i < steps; ++i) {
    const int next = int(rng() % unsigned(dots));
    // Skipping a step to the same dot keeps out self-loops, and it also means a real arrow is
    // never {0, 0}, the mark for two-way.
    if (next == at) continue;
    auto [it, fresh] = uses.try_emplace(std::minmax(at, next), Use{0, {}});
    Use& use = it->second;
    if (fresh && rng() % 4 == 0) use.arrow = {at, next};
    // A pair that is an arrow or already walked twice is passed over without moving, so the walk
    // stays connected and the shape solvable. The shape may therefore have fewer passes than
    // steps. Walking 0, 1, 0 without an arrow gives count 2, a repeat edge.
    if (!fresh && (use.count == 2 || use.arrow != Int2{})) continue;
    ++use.count;
    at = next;
  }
  ShapeData s = Shape(dots, {});
  for (const auto& [key, use] : uses) {
    const Int2 e = rng() % 2 ? Int2{key.first, key.second} : Int2{key.second, key.first};
    if (use.arrow != Int2{}) {
      s.arrowEdges.push_back(use.arrow);
    } else {
      (use.count == 2 ? s.repeatEdges : s.edges).push_back(e);
    }
  }
  std::shuffle(s.edges.begin(), s.edges.end(), rng);
  std::shuffle(s.arrowEdges.begin(), s.arrowEdges.end(), rng);
  std::shuffle(s.repeatEdges.begin(), s.repeatEdges.end(), rng);
  return s;
}

// Any well-formed shape: random pairs of random kinds, most of them not drawable in one go.
ShapeData AnyShape(std::mt19937& rng, int dots, int maxPasses) {
  // Listing each unordered pair once rules out duplicates and self-loops, which the calculator
  // would refuse as malformed.
  std::vector<std::pair<int, int>> all;
  for (int a = 0; a < dots; ++a) {
    for (int b = a + 1; b < dots; ++b) all.push_back({a, b});
  }
  std::shuffle(all.begin(), all.end(), rng);
  ShapeData s = Shape(dots, {});
  int passes = 0;
  for (auto [a, b] : all) {
    if (rng() % 3 == 0) continue;
    if (rng() % 2) std::swap(a, b);
    const unsigned kind = rng() % 4;  // one arrow, one repeat edge, two normal edges in four
    (kind == 0 ? s.arrowEdges : kind == 1 ? s.repeatEdges : s.edges).push_back({a, b});
    passes += kind == 1 ? 2 : 1;
    // The limit is tested after adding, so a repeat edge can overshoot it by one: 13 passes become
    // 15 with a limit of 14. It keeps the plain search affordable.
    if (passes >= maxPasses) break;
  }
  return s;
}

std::string Describe(const ShapeData& s) {
  std::string out;
  auto list = [&](const char* name, const std::vector<Int2>& edges) {
    out += std::string(" ") + name + ":";
    for (Int2 e : edges) out += " " + std::to_string(e.x) + "-" + std::to_string(e.y);
  };
  list("edges", s.edges);
  list("arrows", s.arrowEdges);
  list("repeats", s.repeatEdges);
  return out;
}

// Whether the plain search finished the stroke; a failure when the two answers differ.
bool ExpectSameAsReference(HintCalculator& calc, test::ReferenceHintSearch& reference, const ShapeData& shape,
                           const Path& chain) {
  Path expected, actual;
  const bool expectedOk = reference.CanGoByChain(chain, expected);
  const bool actualOk = calc.CanGoByChain(chain, actual);
  // The paths are compared even when both answers are false, since the returned stroke or empty
  // result is part of the contract.
  if (actualOk != expectedOk || actual != expected) {
    ADD_FAILURE() << "chain " << PathText(chain) << " on" << Describe(shape) << "\n  fast " << actualOk << " "
                  << PathText(actual) << "\n  plain " << expectedOk << " " << PathText(expected);
  }
  return expectedOk;
}

#ifdef NDEBUG
constexpr int kRandomShapes = 5000;
#else
constexpr int kRandomShapes = 500;  // unoptimised and sanitised builds
#endif

TEST(HintCalculatorTest, AgreesWithThePlainSearchOnRandomShapes) {
  std::mt19937 rng(20240611);
  HintCalculator calc;
  test::ReferenceHintSearch reference;
  int solved = 0;
  for (int i = 0; i < kRandomShapes; ++i) {
    // Shapes have 2 to 8 dots. Odd rounds use a walk, so a full solution exists; even rounds
    // mostly give shapes that can't be finished.
    const int dots = 2 + int(rng() % 7);
    const ShapeData shape = i % 2 ? WalkShape(rng, dots, 3 + int(rng() % 14)) : AnyShape(rng, dots, 14);
    calc.SetupShape(shape);
    reference.SetupShape(shape);
    Path chains[] = {{},
                     RandomStroke(shape, rng, 0),
                     RandomStroke(shape, rng, int(rng() % 16)),
                     RandomStroke(shape, rng, int(rng() % 16))};
    for (const Path& chain : chains) {
      solved += ExpectSameAsReference(calc, reference, shape, chain);
      if (HasFailure()) return;
    }
  }
  // Four chains are asked per shape, so more than a quarter of the answers must be solutions.
  // Without this the test could pass on two searches that merely agree in failing.
  EXPECT_GT(solved, kRandomShapes);  // a good share of the strokes do finish
}

// Every shape on four dots: each of the six pairs absent, normal, repeat or an arrow either way.
TEST(HintCalculatorTest, AgreesWithThePlainSearchOnEveryFourDotShape) {
  const std::pair<int, int> pairs[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  HintCalculator calc;
  test::ReferenceHintSearch reference;
  ShapeData shape = Shape(4, {});
  // The code is read as six base-5 digits, one per pair, lowest first. Code 7 is 2 + 1 * 5: pair
  // 0-1 is a repeat edge and pair 0-2 a normal one, the rest absent. That makes 15625 shapes.
  for (int code = 0; code < 5 * 5 * 5 * 5 * 5 * 5; ++code) {
    shape.edges.clear();
    shape.repeatEdges.clear();
    shape.arrowEdges.clear();
    for (int i = 0, c = code; i < 6; ++i, c /= 5) {
      const auto [a, b] = pairs[i];
      if (c % 5 == 1) shape.edges.push_back({a, b});
      // Stored the other way round from the normal edges, so both orders of a two-way edge are
      // met.
      if (c % 5 == 2) shape.repeatEdges.push_back({b, a});
      if (c % 5 == 3) shape.arrowEdges.push_back({a, b});
      if (c % 5 == 4) shape.arrowEdges.push_back({b, a});
    }
    calc.SetupShape(shape);
    reference.SetupShape(shape);
    for (const Path& chain : {Path{}, Path{0}, Path{1}, Path{2}, Path{3}}) {
      ExpectSameAsReference(calc, reference, shape, chain);
      if (HasFailure()) return;
    }
  }
}

// Shapes far too big for the plain search: the answer is a complete trail, and a stroke along
// it is answered with the same trail, as the first solution from a prefix of it must be.
TEST(HintCalculatorTest, BigShapesGiveConsistentCompleteTrails) {
  std::mt19937 rng(7);
  std::vector<std::pair<const char*, ShapeData>> shapes;
  for (int dots : {30, 200, 1500}) shapes.push_back({"random walk", WalkShape(rng, dots, dots * 4)});
  ShapeData wheel = Shape(301, {});       // a rim of normal edges, repeat spokes to the hub
  ShapeData triangles = Shape(1001, {});  // a chain of triangles sharing corners
  ShapeData ring = Shape(400, {});        // a ring of arrows with repeat chords
  // Each rim dot has two rim passes and two spoke passes, an even number, so the wheel can be
  // drawn in one go.
  for (int i = 0; i < 300; ++i) {
    wheel.edges.push_back({i, (i + 1) % 300});
    wheel.repeatEdges.push_back({300, i});
  }
  for (int i = 0; i < 500; ++i)
    triangles.edges.insert(triangles.edges.end(), {{2 * i, 2 * i + 1}, {2 * i + 1, 2 * i + 2}, {2 * i, 2 * i + 2}});
  for (int i = 0; i < 400; ++i) ring.arrowEdges.push_back({i, (i + 1) % 400});
  for (int i = 0; i + 2 < 400; i += 2) ring.repeatEdges.push_back({i + 2, i});
  shapes.insert(shapes.end(), {{"wheel", wheel}, {"triangles", triangles}, {"arrow ring", ring}});

  HintCalculator calc;
  for (const auto& [name, shape] : shapes) {
    SCOPED_TRACE(name);
    calc.SetupShape(shape);
    Path whole;
    ASSERT_TRUE(calc.CanGoByChain({}, whole));
    ASSERT_TRUE(IsCompleteTrail(shape, whole));
    // The wheel has 300 + 600 passes, so its trail holds 901 dots and is cut to 1, 300 and 900.
    // The last cut leaves a single step to find.
    for (size_t cut : {size_t(1), whole.size() / 3, whole.size() - 1}) {
      Path result;
      ASSERT_TRUE(calc.CanGoByChain(Path(whole.begin(), whole.begin() + long(cut)), result)) << cut;
      EXPECT_EQ(result, whole) << cut;
    }
  }
}

}  // namespace
}  // namespace ub
