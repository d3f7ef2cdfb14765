/*
 * Destroys an object while a component handle to it remains, then checks that Get() and the
 * boolean test read empty and that, in checked builds, dereferencing ends the process with the
 * component and object names. A last test runs a component with unwired references and looks for
 * one logged error per missing reference.
 */
#include <gtest/gtest.h>

#include "core/draw_processor.h"
#include "tests/world.h"

namespace ub {
namespace {

class Marker : public Component {};

TEST(CheckedHandles, AnExpiredHandleReadsEmptyThroughGet) {
  test::World w;
  GameObject& o = w.Object("doomed");
  Ref<Marker> marker = o.AddComponent<Marker>();
  w.engine.Destroy(o);
  w.Frames(1);
  EXPECT_EQ(marker.Get(), nullptr);
  EXPECT_FALSE(marker);
}

TEST(CheckedHandlesDeathTest, DereferencingAnExpiredHandleStopsWithTheObjectsName) {
#if UB_CHECKED
  // The threadsafe style runs the death test in a freshly started process, so it doesn't depend on
  // threads alive at a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        test::World w;
        GameObject& o = w.Object("doomed");
        Ref<Marker> marker = o.AddComponent<Marker>();
        w.engine.Destroy(o);
        w.Frames(1);
        marker->SetEnabled(false);
      },
      "expired handle to Marker on 'doomed'");
#else
  GTEST_SKIP() << "release builds leave the check out";
#endif
}

TEST(CheckedHandles, AComponentSaysWhichWiredReferenceIsMissing) {
  test::World w;
  w.Object("board").AddComponent<DrawProcessor>();
  w.Frames(1);
  EXPECT_TRUE(w.log.ContainsError("DrawProcessor on 'board': shape is not wired"));
  EXPECT_TRUE(w.log.ContainsError("DrawProcessor on 'board': rectDrag is not wired"));
}

}  // namespace
}  // namespace ub
