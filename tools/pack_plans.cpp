/*
 * Holds the ten pack plans the level generator draws from: how many shapes, their range of passes,
 * the weights of figure families and edge kinds, and the turns allowed. The list is built once, on
 * first use, and then shared read-only. From pack 5 on, a common helper sets the edge mix, and a
 * falling cap on random success makes each pack less forgiving than the last.
 */
#include "tools/pack_plans.h"

namespace ub {
namespace {

// MakeCandidate copies this plan whole, and for shapes with both kinds it then adds the repeats on
// top.
EdgeKindPlan Arrows(int lo, int hi, double share) {
  EdgeKindPlan p;
  p.arrows = true;
  p.minArrows = lo;
  p.maxArrows = hi;
  p.arrowShare = share;
  return p;
}

// MakeCandidate takes only maxExtraLoops from this plan and switches repeats on itself, so other
// fields set here would not reach a shape.
EdgeKindPlan Repeats(int loops) {
  EdgeKindPlan p;
  p.repeats = true;
  p.maxExtraLoops = loops;
  return p;
}

std::vector<PackPlan> MakePlans() {
  std::vector<PackPlan> plans;
  PackPlan p;

  // Each plan starts from defaults; without the reset, settings such as rotations would carry over
  // from the pack before.
  p = {};
  // The id also picks the generator's random stream, so a new id gives other shapes for the same
  // seed.
  p.packId = 1;
  p.name = "First Lines";
  p.shapes = 24;
  // The generator spreads its slots over this range: with 24 shapes, slot i aims at 3 + 9 * i / 23
  // passes, from 3 for the first to 12 for the last.
  p.minPasses = 3, p.maxPasses = 12;
  // Weights are relative: they add up to 33 here, so a polygon is drawn 3 times in 33. The
  // generator walks the list in order, so even reordering it changes the pack a seed gives.
  // However heavy its weight, a family gets at most 8 of the 24 places.
  p.families = {{"polygon", 3}, {"diagonals", 3}, {"star", 2},  {"house", 3}, {"envelope", 2}, {"bowtie", 2},
                {"fish", 2},    {"kite", 2},      {"tent", 2},  {"heart", 1}, {"gem", 2},      {"rosette", 1},
                {"nested", 1},  {"arrow", 1},     {"crown", 1}, {"wheel", 1},  {"cup", 1},      {"flag", 1},
                {"mountains", 1}, {"cat", 1}};
  plans.push_back(p);

  p = {};
  p.packId = 2;
  p.name = "Little Things";
  p.shapes = 28;
  p.minPasses = 8, p.maxPasses = 20;
  p.families = {{"house", 4}, {"envelope", 3}, {"arrow", 2},  {"tree", 2},    {"boat", 2},    {"crown", 2},
                {"tent", 2},  {"fish", 2},     {"kite", 2},   {"solid", 2},   {"diagonals", 2}, {"star", 2},
                {"wheel", 2}, {"nested", 2},   {"rocket", 2}, {"butterfly", 1}, {"gem", 1},   {"rosette", 1},
                {"cup", 2},   {"flag", 2},     {"mountains", 2}, {"cat", 2},  {"chain", 2},    {"flower", 2},
                {"triangles", 1}};
  // Repeating 0 gives the upright pose three of the seven entries. Picture families ignore the
  // list and stay at 0.
  p.rotations = {0, 0, 0, 90, 180, 270, 45};
  plans.push_back(p);

  p = {};
  p.packId = 3;
  p.name = "One Way";
  p.shapes = 30;
  p.minPasses = 12, p.maxPasses = 26;
  p.families = {{"house", 2}, {"envelope", 2}, {"arrow", 3},  {"tree", 1},  {"boat", 1},   {"crown", 1},
                {"fish", 1},  {"kite", 1},     {"solid", 2},  {"diagonals", 2}, {"star", 3}, {"wheel", 3},
                {"nested", 3}, {"rocket", 1},  {"rosette", 2}, {"web", 2},   {"grid", 2},   {"flower", 2},
                {"cup", 1},   {"flag", 1},     {"cat", 1}};
  // Arrows weigh four times as much as plain edges; the two weights not named keep their defaults.
  p.normalOnly = 1, p.withArrows = 4;
  p.arrowPlan = Arrows(1, 4, 0.25);
  p.rotations = {0, 0, 0, 90, 180, 270, 45};
  plans.push_back(p);

  p = {};
  p.packId = 4;
  p.name = "Twice Over";
  p.shapes = 30;
  p.minPasses = 16, p.maxPasses = 30;
  p.families = {{"house", 2}, {"envelope", 2}, {"arrow", 1},    {"boat", 1},    {"fish", 1},  {"solid", 2},
                {"star", 3},  {"wheel", 3},    {"nested", 3},   {"rosette", 2}, {"web", 3},   {"grid", 3},
                {"flower", 3}, {"truss", 2},   {"honeycomb", 2}, {"triangles", 2}, {"butterfly", 1}, {"gem", 1}};
  p.normalOnly = 1, p.withRepeats = 4;
  p.repeatPlan = Repeats(1);
  p.rotations = {0, 0, 0, 90, 180, 270, 45};
  plans.push_back(p);

  // From here on both kinds mix; the packs grow and take on a theme through their figures.
  auto mixed = [](PackPlan q, int arrowsHi, int loops) {
    // All four weights are set, 9 in total, so 4 shapes in 9 are tried with both kinds and 1 in 9
    // with neither.
    q.normalOnly = 1, q.withArrows = 2, q.withRepeats = 2, q.withBoth = 4;
    q.arrowPlan = Arrows(2, arrowsHi, 0.3);
    q.repeatPlan = Repeats(loops);
    q.rotations = {0, 0, 0, 90, 180, 270, 45};
    return q;
  };

  p = {};
  p.packId = 5;
  p.name = "Crossroads";
  p.shapes = 32;
  p.minPasses = 20, p.maxPasses = 36;
  p.families = {{"house", 1}, {"envelope", 1}, {"solid", 1},  {"star", 3},  {"wheel", 3}, {"nested", 3},
                {"rosette", 3}, {"web", 3},    {"grid", 3},   {"flower", 3}, {"truss", 2}, {"triangles", 2},
                {"honeycomb", 1}, {"chain", 2}, {"diagonals", 2}};
  // The helper works on a copy and overwrites mix, edge plans and rotations, so a pack's own
  // values for these must be set after this call.
  p = mixed(p, 5, 1);
  // A shape is dropped when its share of successful random strokes is above this; exactly 0.6
  // still passes.
  p.maxRandomSuccess = 0.6;
  plans.push_back(p);

  p = {};
  p.packId = 6;
  p.name = "Ornaments";
  p.shapes = 32;
  p.minPasses = 26, p.maxPasses = 42;
  p.families = {{"flower", 4}, {"rosette", 4}, {"star", 4}, {"nested", 3}, {"mandala", 2}, {"web", 2},
                {"wheel", 2}, {"chain", 2},  {"diagonals", 2}, {"grid", 1}, {"triangles", 1}};
  p = mixed(p, 6, 2);
  p.maxRandomSuccess = 0.5;
  plans.push_back(p);

  p = {};
  p.packId = 7;
  p.name = "Wheels and Webs";
  p.shapes = 32;
  p.minPasses = 32, p.maxPasses = 50;
  p.families = {{"web", 4}, {"wheel", 4}, {"nested", 4}, {"mandala", 3}, {"flower", 3}, {"star", 2},
                {"rosette", 2}, {"grid", 1}, {"triangles", 1}, {"hexstar", 2}};
  p = mixed(p, 7, 3);
  p.maxRandomSuccess = 0.4;
  plans.push_back(p);

  p = {};
  p.packId = 8;
  p.name = "Lattices";
  p.shapes = 32;
  p.minPasses = 40, p.maxPasses = 60;
  p.families = {{"grid", 5}, {"triangles", 4}, {"mandala", 3}, {"truss", 1}, {"chain", 2}, {"web", 2},
                {"nested", 2}, {"rosette", 2}, {"star", 2}, {"octagrid", 3}, {"hexstar", 2}};
  p = mixed(p, 8, 4);
  p.maxRandomSuccess = 0.3;
  plans.push_back(p);

  p = {};
  p.packId = 9;
  p.name = "Tapestries";
  p.shapes = 32;
  p.minPasses = 46, p.maxPasses = 70;
  p.families = {{"star", 4}, {"rosette", 4}, {"mandala", 4}, {"flower", 3}, {"nested", 3}, {"web", 2},
                {"grid", 2}, {"triangles", 2}, {"hexstar", 3}, {"octagrid", 2}};
  p = mixed(p, 9, 5);
  p.maxRandomSuccess = 0.25;
  plans.push_back(p);

  p = {};
  p.packId = 10;
  p.name = "Grand Designs";
  p.shapes = 28;
  // Across 28 shapes this range makes the target climb by 28 / 27, just over one pass per slot.
  p.minPasses = 52, p.maxPasses = 80;
  p.families = {{"grid", 4}, {"triangles", 3}, {"rosette", 3}, {"star", 3}, {"nested", 3}, {"mandala", 4},
                {"flower", 2}, {"web", 2}, {"hexstar", 3}, {"octagrid", 4}};
  p = mixed(p, 10, 9);
  p.maxRandomSuccess = 0.2;
  plans.push_back(p);
  return plans;
}

}  // namespace

// The vector is never changed after it is built, so references and pointers into it stay valid
// while the program runs.
const std::vector<PackPlan>& ShippedPackPlans() {
  static const std::vector<PackPlan> kPlans = MakePlans();
  return kPlans;
}

// Gives nullptr for an id without a plan. Ids must stay unique, as the first match wins.
const PackPlan* FindPackPlan(int packId) {
  for (const PackPlan& p : ShippedPackPlans())
    if (p.packId == packId) return &p;
  return nullptr;
}

}  // namespace ub
