// Segments on their own: passes and looks, geometry, arrow directions, and the pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arrow_segment.h"
#include "core/double_segment.h"
#include "tests/board_test_scene.h"

namespace ub {
namespace {

// Googletest builds a new fixture for each test, so the pools and segments one test leaves behind
// never reach another.
class Segments : public ::testing::Test {
 protected:
  // Gets a segment from the generator and sets its colour before its data, so the tests start from
  // a segment that already knows its fill colour. S must be the class the generator makes for that
  // type; for another class the cast gives null and the expectation fails.
  template <class S>
  S& Take(SegmentType type, Vec2 from = {0, 0}, Vec2 to = {200, 0}, int capacity = 1) {
    auto* s = dynamic_cast<S*>(&scene.generator.GenNewSegment(type));
    EXPECT_NE(s, nullptr);
    s->SetupColor(test::BoardScene::kEdge);
    s->SetupData(from, to, capacity);
    return *s;
  }
  test::BoardScene scene;
  // Refers into scene, so it has to be declared after it: members are initialised in the order
  // they are declared.
  SpriteLibrary& sprites = scene.w.engine.sprites();
};

TEST_F(Segments, DoubleSegmentShowsItsPassesByPictureAndColour) {
  DoubleSegment& s = Take<DoubleSegment>(SegmentType::Repeat, {0, 0}, {200, 0}, 2);
  const SpriteRef twin = sprites.Get(SpriteId::DoubleLine), full = sprites.Get(SpriteId::Capsule);
  struct Step {
    const char* action;
    int pathCount;
    bool fullPicture;
    bool fillColour;
  };
  // The rows run on one segment, each starting from the count the row before left, so their order
  // matters. Erase at 0 and fill at 2 must leave the count where it is.
  const Step steps[] = {
      {"erase at 0", 0, false, false}, {"fill", 1, false, true},  {"fill", 2, true, true},
      {"fill when full", 2, true, true}, {"erase", 1, false, true}, {"erase", 0, false, false},
      {"erase at 0", 0, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    // The label chooses the action: a new row fills only if its text starts with "fill"; other
    // text erases.
    if (std::string(step.action).starts_with("fill")) s.Fill();
    else s.Erase();
    EXPECT_EQ(s.pathCount, step.pathCount);
    // The picture and the colour change at different counts. One pass of two shows the fill colour
    // on the twin line, and the second pass brings the full picture.
    EXPECT_EQ(s.image().sprite, step.fullPicture ? full : twin);
    EXPECT_EQ(s.image().color, step.fillColour ? s.fillColor : s.idleColor);
    EXPECT_EQ(s.existPath(), step.pathCount < 2);
  }
  // Filled to capacity first, so that the new setup has a count, a picture and a colour to undo.
  s.Fill();
  s.Fill();
  s.SetupData({0, 0}, {50, 0}, 2);  // set up again, as from the pool: starts over
  EXPECT_EQ(s.pathCount, 0);
  EXPECT_EQ(s.image().sprite, twin);
  EXPECT_EQ(s.image().color, s.idleColor);
}

TEST_F(Segments, PlainSegmentTakesOnePassAndEraseAtZeroStaysIdle) {
  Segment& s = Take<Segment>(SegmentType::Normal);
  s.Erase();
  EXPECT_EQ(s.pathCount, 0);
  EXPECT_EQ(s.image().color, s.idleColor);
  EXPECT_EQ(s.image().sprite, sprites.Get(SpriteId::ThinLine));
  s.SetupColor(Color{0, 1, 0, 1});
  EXPECT_EQ(s.image().color, s.idleColor) << "a new fill colour shows with the next pass";
  s.Fill();
  // The capacity is 1, so this second pass must change nothing.
  s.Fill();
  EXPECT_EQ(s.pathCount, 1);
  EXPECT_FALSE(s.existPath());
  EXPECT_EQ(s.image().color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(s.image().sprite, sprites.Get(SpriteId::Capsule)) << "drawn edges read wider";
}

TEST_F(Segments, GeometryRunsFromTheStartAlongTheEdge) {
  struct Case {
    Vec2 from, to;
    float length, rotation;
  };
  // Rotations are in degrees from the x axis. From (0, 0) to (-30, -30) the length is the root of
  // 900 + 900, about 42.43, and the angle is -135. The last row depends on the one before it,
  // which leaves the rotation at -90.
  const Case cases[] = {
      {{0, 0}, {100, 0}, 100, 0},       {{10, 20}, {10, 70}, 50, 90},   {{0, 0}, {-30, 0}, 30, 180},
      {{0, 0}, {-30, -30}, 42.43f, -135}, {{5, 5}, {5, -15}, 20, -90},
      {{40, 40}, {40, 40}, 0, -90},  // no length: keeps the rotation it had
  };
  Segment& s = Take<Segment>(SegmentType::Normal);
  s.SetupStroke(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
    s.SetupPoint(c.from, c.to);
    const RectTransform& rt = s.rectTransform();
    EXPECT_NEAR(rt.size().x, c.length, 0.01f);
    EXPECT_EQ(rt.size().y, 20 + s.antiAliasSize) << "the height stays";
    EXPECT_NEAR(rt.localRotation(), c.rotation, 0.01f);
    // Position at the start and pivot at the middle of the left side belong together: the
    // rectangle then turns about its start point and stretches towards the end.
    EXPECT_EQ(rt.localPosition().xy(), c.from);
    EXPECT_EQ(rt.pivot(), (Vec2{0, 0.5f}));
  }
  // The start is still (40, 40) from the last row, so the end at (40, 100) gives length 60 and
  // rotation 90. It also shows that a segment of no length can be stretched again.
  s.UpdateEndPoint({40, 100});
  EXPECT_NEAR(s.rectTransform().size().x, 60, 0.01f);
  EXPECT_NEAR(s.rectTransform().localRotation(), 90, 0.01f);
}

TEST_F(Segments, ArrowGoesOnlyAlongItselfWhileAPassIsLeft) {
  ArrowSegment& s = Take<ArrowSegment>(SegmentType::Arrow, {0, 0}, {100, 0});
  struct Case {
    Vec2 from, to;
    bool can;
  };
  // The answers follow the sign of the move along the arrow. (10, 500) passes, since 10 * 100 +
  // 500 * 0 = 1000 is above zero, while a sideways move or no move gives 0 and is refused.
  const Case cases[] = {{{0, 0}, {100, 0}, true},   {{100, 0}, {0, 0}, false}, {{0, 0}, {0, 100}, false},
                        {{0, 0}, {10, 500}, true},  {{3, 3}, {3, 3}, false}};
  for (const Case& c : cases) EXPECT_EQ(s.CanGo(c.from, c.to), c.can) << c.to.x << "," << c.to.y;
  Segment& plain = Take<Segment>(SegmentType::Normal, {0, 0}, {100, 0});
  EXPECT_TRUE(plain.CanGo({100, 0}, {0, 0})) << "a plain segment goes both ways";
  // With capacity 1 this uses up the arrow, so the move that was allowed above is now refused.
  s.Fill();
  EXPECT_FALSE(s.CanGo({0, 0}, {100, 0}));
}

TEST_F(Segments, ArrowChevronsPointAlongTheLineAndFollowItsLength) {
  ArrowSegment& s = Take<ArrowSegment>(SegmentType::Arrow, {0, 0}, {300, 0});
  const auto shown = s.chevrons();
  ASSERT_GE(shown.size(), 3u);
  for (size_t i = 0; i < shown.size(); ++i) {
    const RectTransform& rt = shown[i]->rectTransform();
    EXPECT_EQ(rt.localRotation(), 0) << "turned with the segment, pointing to its end";
    const float x = rt.localPosition().x;
    EXPECT_GT(x, 24) << "clear of the start dot";
    EXPECT_LT(x, 276) << "clear of the end dot";
    // Strictly rising x means the chevrons are listed from start to end and no two share a place.
    if (i > 0) {
      EXPECT_GT(x, shown[i - 1]->rectTransform().localPosition().x);
    }
    EXPECT_EQ(shown[i]->color, s.chevronIdleColor);
  }
  s.Fill();
  for (Image* c : s.chevrons()) EXPECT_EQ(c->color, s.chevronFillColor) << "still seen on the drawn colour";

  // Two margins of 24 do not fit into a length of 30, so the single chevron goes to the middle, at
  // 15.
  s.SetupPoint({0, 0}, {30, 0});
  ASSERT_EQ(s.chevrons().size(), 1u) << "a short arrow still shows its way";
  EXPECT_NEAR(s.chevrons()[0]->rectTransform().localPosition().x, 15, 0.01f);
  // Without length there is no direction to point in, so the chevrons go away.
  s.SetupPoint({0, 0}, {0, 0});
  EXPECT_TRUE(s.chevrons().empty());
}

TEST_F(Segments, PoolsLendWhatIsHiddenAndMakeMoreWhenAllAreShown) {
  SegmentGenerator& g = scene.generator;
  Image& a = g.GenNewDot();
  Image& b = g.GenNewDot();
  Image& c = g.GenNewDot();
  b.gameObject().SetActive(false);
  // b is the one hidden dot, so it is lent again instead of a new one being made.
  EXPECT_EQ(&g.GenNewDot(), &b);
  EXPECT_TRUE(b.gameObject().activeInHierarchy()) << "lent out shown";
  Image& d = g.GenNewDot();
  EXPECT_EQ(g.dotPool.size(), 4u);
  for (Image* other : {&a, &b, &c}) EXPECT_NE(&d, other);

  // A layer above hidden frees its objects too; one destroyed with its holder is dropped.
  GameObject& hiddenLayer = scene.canvas.gameObject().AddChild("hidden");
  // a stays active itself and only its parent gets hidden, so the pool has to judge by the whole
  // hierarchy, not by the object's own flag.
  a.transform().SetParent(&hiddenLayer.transform(), false);
  hiddenLayer.SetActive(false);
  EXPECT_EQ(&g.GenNewDot(), &a);
  scene.w.engine.Destroy(hiddenLayer);
  scene.w.Frames(1);
  // The destroyed dot still counts here. The next request drops it, finds the other three shown
  // and makes one: 4 - 1 + 1 = 4.
  EXPECT_EQ(g.dotPool.size(), 4u);
  g.GenNewDot();
  EXPECT_EQ(g.dotPool.size(), 4u) << "three left and a new one";

  struct Case {
    SegmentType type;
    bool arrow, twice;
  };
  for (Case k : {Case{SegmentType::Normal, false, false}, Case{SegmentType::Arrow, true, false},
                 Case{SegmentType::Repeat, false, true}}) {
    Segment& s = g.GenNewSegment(k.type);
    EXPECT_EQ(dynamic_cast<ArrowSegment*>(&s) != nullptr, k.arrow);
    EXPECT_EQ(dynamic_cast<DoubleSegment*>(&s) != nullptr, k.twice);
    // A pool is found at the number of its type, so listPools has to keep the order of the enum.
    EXPECT_EQ(&g.GetPool(k.type), &g.listPools[size_t(k.type)]);
  }
  // Erasing the front moves the other pools down one, so type numbers and places no longer match
  // after this; it comes last for that reason.
  g.listPools.erase(g.listPools.begin());  // no normal pool left
  EXPECT_EQ(&g.GetPool(SegmentType::Normal), &g.listPools.front()) << "falls back to the first pool";
}

}  // namespace
}  // namespace ub
