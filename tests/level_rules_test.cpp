// The level rules: a table of shapes that break one rule each, a fair shape that passes,
// where strokes can begin, and the explorer of wrong turns and random strokes.
#include <gtest/gtest.h>

#include "tools/level_rules.h"
#include "tools/stroke_explorer.h"
#include "tools/stroke_starts.h"
#include "tests/shape_builder.h"

namespace ub {
namespace {

using test::Shape;

// A house with a cross in its walls: drawable from either bottom corner, with wrong turns.
ShapeData FairHouse() {
  // Dots 0 to 3 are the walls and dot 4 is the top of the roof. Dots 0 and 1 have three edges
  // each, dots 2 and 3 have four and dot 4 has two. Exactly two odd dots means that a single
  // stroke exists and must run between 0 and 1.
  return Shape({{-200, -200}, {200, -200}, {200, 150}, {-200, 150}, {0, 270}},
               {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}, {3, 4}, {4, 2}});
}

// late switches on the ban on trivial shapes for the case. It comes last and defaults to false, so
// most cases can leave it out.
struct UnfairCase {
  const char* rule;
  ShapeData shape;
  const char* expected;  // a part of the problem line
  bool late = false;
};

// A broken shape may well break a second rule too, so the test asks whether the expected problem
// is among those found and not whether it is the only one.
TEST(LevelRules, EachUnfairShapeIsNamedByItsRule) {
  const std::vector<Vec2> triangle = {{-200, -150}, {200, -150}, {0, 200}};
  // Distances and angles in the expected texts are rounded. The shallow crossing joins slopes of
  // 0.16 and -0.24, about 9.1 and 13.5 degrees, hence 23. The crossing at the origin lies 42.4
  // from dot 4 at (30, 30), hence 42.
  const std::vector<UnfairCase> cases = {
      {"index range", Shape(triangle, {{0, 1}, {1, 2}, {2, 3}}), "dot 3 does not exist"},
      {"self-loop", Shape(triangle, {{0, 1}, {1, 1}, {1, 2}, {2, 0}}), "joins dot 1 to itself"},
      {"two edges on two dots", Shape(triangle, {{0, 1}, {1, 2}, {2, 0}}, {{1, 0}}), "joins the same two dots"},
      {"dots apart", Shape({{0, 0}, {80, 0}, {0, 200}}, {{0, 1}, {1, 2}, {2, 0}}), "dots 0 and 1 are 80 apart"},
      {"dot on an edge", Shape({{-200, 0}, {200, 0}, {0, 30}, {0, 250}}, {{0, 1}, {0, 3}, {1, 3}, {2, 3}}),
       "dot 2 lies 30 from edge 0-1"},
      {"overlapping edges",
       Shape({{-250, 0}, {250, 0}, {-30, 20}, {130, 20}, {0, 250}, {0, -250}},
             {{0, 1}, {2, 3}, {0, 4}, {4, 1}, {2, 5}, {5, 3}}),
       "edge 0-1 and edge 2-3 overlap"},
      {"shallow crossing", Shape({{-250, -40}, {250, 40}, {-250, 60}, {250, -60}}, {{0, 1}, {2, 3}, {0, 2}, {1, 3}}),
       "cross at 23 degrees (at least 30)"},
      {"crossing near a dot",
       Shape({{-200, 0}, {200, 0}, {0, -200}, {0, 200}, {30, 30}, {250, 250}},
             {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {5, 1}}),
       "edge 0-1 and edge 2-3 cross 42 from dot 4"},
      {"outside the board once turned", Shape({{-250, -250}, {250, -250}, {250, 250}, {-250, 250}},
                                              {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {}, {}, 45),
       "is not wholly inside the board area"},
      {"a dot without edges", Shape({{-200, -150}, {200, -150}, {0, 200}, {0, 0}}, {{0, 1}, {1, 2}, {2, 0}}),
       "dot 3 has no edge"},
      {"four odd dots", Shape({{-200, 0}, {0, 0}, {200, 0}, {0, 200}, {0, -200}}, {{0, 1}, {1, 2}, {1, 3}, {1, 4}}),
       "cannot be drawn in one stroke"},
      {"arrows that meet", Shape({{-200, 0}, {0, 150}, {200, 0}}, {}, {{0, 1}, {2, 1}}),
       "cannot be drawn in one stroke"},
      {"a single loop in a late pack", Shape(triangle, {{0, 1}, {1, 2}, {2, 0}}), "trivial for a late pack", true},
  };
  for (const UnfairCase& c : cases) {
    RuleOptions options;
    options.forbidTrivial = c.late;
    const std::vector<std::string> problems = FindLevelProblems(c.shape, options);
    bool named = false;
    for (const std::string& p : problems) named = named || p.find(c.expected) != std::string::npos;
    // The whole list is printed on failure, so a reworded message can be told from a rule that did
    // not fire.
    EXPECT_TRUE(named) << c.rule << ": expected \"" << c.expected << "\" among " << ::testing::PrintToString(problems);
  }
}

// The options for late packs are the stricter ones, so the ban on trivial shapes is exercised
// together with the other rules.
TEST(LevelRules, AFairShapePassesEveryRuleAlsoInALatePack) {
  RuleOptions late;
  late.forbidTrivial = true;
  EXPECT_EQ(FindLevelProblems(FairHouse(), late), std::vector<std::string>{});
  ShapeData turned = FairHouse();
  turned.rotateZ = 90;  // a square board holds it either way up
  EXPECT_EQ(FindLevelProblems(turned, late), std::vector<std::string>{});
}

// Checks both sides of the boundary through the constant, so the test still holds when the first
// late pack moves.
TEST(LevelRules, OnlyLatePacksForbidTrivialShapes) {
  EXPECT_FALSE(RuleOptionsForPack(LevelRules::kFirstLatePack - 1).forbidTrivial);
  EXPECT_TRUE(RuleOptionsForPack(LevelRules::kFirstLatePack).forbidTrivial);
}

// Without arrows, a connected shape can start anywhere if no dot is odd, and at its two odd dots
// otherwise. Arrows narrow this down: the arrow from 1 to 0 has to come last, so the stroke starts
// at 2. A repeat edge is drawn twice and so returns to its start. Dots without edges are no
// starts, and an undrawable shape gives an empty list.
TEST(StrokeStarts, FollowParityAndArrows) {
  const std::vector<Vec2> three = {{-200, 0}, {0, 150}, {200, 0}};
  struct Case {
    const char* name;
    ShapeData shape;
    std::vector<int> starts;
  } cases[] = {
      {"closed loop", Shape(three, {{0, 1}, {1, 2}, {2, 0}}), {0, 1, 2}},
      {"path", Shape(three, {{0, 1}, {1, 2}}), {0, 2}},
      {"one arrow", Shape(three, {}, {{0, 1}}), {0}},
      {"arrows round a loop", Shape(three, {}, {{0, 1}, {1, 2}, {2, 0}}), {0, 1, 2}},
      {"arrows against each other", Shape(three, {}, {{0, 1}, {2, 1}}), {}},
      {"arrow into a path", Shape(three, {{1, 2}}, {{1, 0}}), {2}},
      {"one repeat edge", Shape(three, {}, {}, {{0, 1}}), {0, 1}},
      {"two pieces", Shape({{-200, 0}, {-100, 0}, {100, 0}, {200, 0}}, {{0, 1}, {2, 3}}), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindStrokeStarts(c.shape), c.starts) << c.name;
}

// A dead end is a point where the stroke cannot go on while edges are left. The second argument of
// FindDeadEnd limits the search, so NotFound and OverBudget are different answers: the first means
// the search finished.
TEST(StrokeExplorer, FindsWrongTurnsAndScoresRandomStrokes) {
  const std::vector<Vec2> three = {{-200, 0}, {0, 150}, {200, 0}};
  StrokeExplorer loop(Shape(three, {{0, 1}, {1, 2}, {2, 0}}));
  EXPECT_EQ(loop.FindDeadEnd(0, 1000), StrokeExplorer::Outcome::NotFound);
  // The fixed seed makes the shares repeatable. The generator is shared by the calls below, so
  // adding or moving one changes the draws of those after it.
  Rng rng(7);
  EXPECT_EQ(loop.RandomStrokeSuccess({0, 1, 2}, 50, rng), 1.0);

  StrokeExplorer house(FairHouse());
  // The stroke 0-1-2-0-3-1 is such a dead end: the three edges of dot 1 are used up while 2-3, 3-4
  // and 4-2 are still undrawn.
  EXPECT_EQ(house.FindDeadEnd(0, 1000), StrokeExplorer::Outcome::Found) << "turning into the roof too early";
  EXPECT_EQ(house.FindDeadEnd(0, 2), StrokeExplorer::Outcome::OverBudget);
  const double share = house.RandomStrokeSuccess({0, 1}, 400, rng);
  // Both bounds are strict because the house can be finished and can also be spoiled; 400 strokes
  // are enough to meet both outcomes.
  EXPECT_GT(share, 0.0);
  EXPECT_LT(share, 1.0);

  // A repeat edge takes two passes, either way; an arrow only forwards.
  StrokeExplorer repeat(Shape(three, {}, {}, {{0, 1}}));
  EXPECT_EQ(repeat.RandomStrokeSuccess({0}, 10, rng), 1.0);
  StrokeExplorer arrow(Shape(three, {{1, 2}}, {{1, 0}}));
  EXPECT_EQ(arrow.RandomStrokeSuccess({2}, 10, rng), 1.0);
  // From dot 0 there is no first move, since its one edge is an arrow that arrives there. The
  // share is therefore exactly 0, whatever the draws.
  EXPECT_EQ(arrow.RandomStrokeSuccess({0}, 10, rng), 0.0);
}

}  // namespace
}  // namespace ub
