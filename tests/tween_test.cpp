/*
 * Steps tweens frame by frame in a test world and checks their values, callbacks and the number
 * still running. A tween belongs to a game object and carries a target, such as a transform or a
 * variable's address, by which it can be looked up, completed or killed. Frames last 1/60 s, so
 * the tests turn durations into frame counts and run some extra frames where the exact end doesn't
 * matter.
 */
#include <gtest/gtest.h>

#include "platform/tween.h"
#include "platform/ui.h"
#include "tests/world.h"

namespace ub {
namespace {

class Tweens : public ::testing::Test {
 protected:
  // The order of these members matters: the object is made in the world, and the transform is
  // taken from the object.
  test::World w;
  GameObject& o = w.Object("target");
  Transform& t = o.transform();
};

TEST_F(Tweens, FirstStepIsTheFrameAfterCreationAndTheEndIsExact) {
  int completed = 0;
  DoLocalMove(t, {60, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  EXPECT_EQ(t.localPosition().x, 0);
  w.Frames(1);
  // One frame is 1/15 of the 0.25 s, which puts x at 4.
  EXPECT_NEAR(t.localPosition().x, 60 * (1 / 15.f), 1e-3);
  w.Frames(13);
  EXPECT_EQ(completed, 0);
  w.Frames(1);  // the 15th step of 1/60 s ends 0.25 s
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t.localPosition().x, 60);
  EXPECT_EQ(w.engine.tweens().Count(), 0u);
}

TEST_F(Tweens, DelayLoopsAndEasing) {
  std::vector<float> seen;
  // The 0.05 s delay is 3 frames and the two passes of 0.1 s take 12 more, so the 22 frames run
  // below cover it all.
  DoValue(o, 0, 1, 0.1f, [&](float v) { seen.push_back(v); })
      .SetDelay(0.05f)
      .SetLoops(2, LoopType::Yoyo)
      .SetEase(Ease::InQuad);
  w.Frames(2);
  EXPECT_TRUE(seen.empty()) << "still in its delay";
  w.Frames(20);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen[1], (1 / 6.f) * (1 / 6.f), 0.01f);  // one frame of a 0.1 s InQuad
  EXPECT_EQ(seen.back(), 0) << "a yoyo with two loops ends where it began";
  float peak = *std::max_element(seen.begin(), seen.end());
  EXPECT_NEAR(peak, 1, 0.1f);
}

TEST_F(Tweens, TimeScaleStopsScaledTweensButNotUnscaledOnes) {
  float scaled = 0, unscaled = 0;
  // The variable's address is the target, which tells apart two tweens on the same object.
  DoValue(o, 0, 1, 0.5f, [&](float v) { scaled = v; }, &scaled);
  DoValue(o, 0, 1, 0.5f, [&](float v) { unscaled = v; }, &unscaled).SetUnscaled();
  w.engine.SetTimeScale(0);
  // 40 frames are about 0.67 s, enough for the unscaled tween of 0.5 s to finish while scaled time
  // stands still.
  w.Frames(40);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(Tweens, KillAndCompleteByTarget) {
  int completions = 0;
  DoScale(t, 2, 1).OnComplete([&] { ++completions; });
  DoLocalMove(t, {5, 5, 0}, 1).OnComplete([&] { ++completions; });
  float other = 0;
  DoValue(o, 0, 1, 1, [&](float v) { other = v; }, &other);
  w.Frames(2);
  // Matches the two tweens whose target is the transform. The third is on the same object but has
  // &other as its target, so it runs on until KillAllTweens, which goes by the object.
  EXPECT_EQ(CompleteTweens(t), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
  EXPECT_TRUE(w.engine.tweens().IsTweening(&other));
  EXPECT_EQ(KillAllTweens(o), 1);
  const float atKill = other;
  EXPECT_GT(atKill, 0);
  EXPECT_LT(atKill, 1);
  w.Frames(70);
  EXPECT_EQ(other, atKill);  // unchanged after the kill
  EXPECT_FALSE(w.engine.tweens().IsTweening(&other));
}

TEST_F(Tweens, TweensOfADestroyedObjectStopWithoutCallbacks) {
  int calls = 0;
  DoScale(t, 3, 0.2f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  w.Frames(2);
  int before = calls;
  w.engine.Destroy(o);
  w.Frames(30);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(w.engine.tweens().Count(), 0u);
}

// Destroys another object from its own destroy hook and completes that object's tween, at
// once (the other is dying) or later through a kept handle (the other is gone).
class DestroysPartner : public Component {
 public:
  GameObject* partner = nullptr;
  TweenRef* partnerTween = nullptr;
  bool completeInHook = false;
  void OnDestroy() override {
    // Destroy comes first, so that the tween's object is already dying when Complete runs.
    engine().Destroy(*partner);
    if (completeInHook) partnerTween->Complete();
  }
};

TEST_F(Tweens, CompletingATweenOfADyingOrFreedObjectStopsItWithoutCallbacks) {
  for (bool completeInHook : {true, false}) {
    SCOPED_TRACE(completeInHook ? "completed while dying" : "completed after it was freed");
    GameObject& first = w.Object("first");
    GameObject& second = w.Object("second");
    int calls = 0;
    TweenRef tween = DoScale(second.transform(), 3, 1).OnComplete([&] { ++calls; });
    auto& hook = first.AddComponent<DestroysPartner>();
    hook.partner = &second;
    hook.partnerTween = &tween;
    hook.completeInHook = completeInHook;
    w.Frames(2);
    w.engine.Destroy(first);
    w.Frames(1);  // both are freed at the end of this frame
    tween.Complete();  // wrote into the freed transform before
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.IsActive());
    w.Frames(2);
    EXPECT_EQ(w.engine.tweens().Count(), 0u);
  }
}

TEST_F(Tweens, KillingOtherTweensFromACallbackIsSafe) {
  float a = 0, b = 0;
  DoValue(o, 0, 1, 0.5f, [&](float v) {
    a = v;
    // This tween was created first and kills the other on its first step, so b stays 0. Later
    // steps find nothing left to kill.
    KillTweens(o, &b);
  }, &a);
  DoValue(o, 0, 1, 0.5f, [&](float v) { b = v; }, &b);
  w.Frames(40);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(Tweens, EachKindStartsFromTheCurrentValueAndLandsOnItsTarget) {
  GameObject& ui = w.UIObject("panel");
  Image& image = ui.AddComponent<Image>();
  CanvasGroup& group = ui.AddComponent<CanvasGroup>();
  RectTransform& rt = *ui.rectTransform();
  rt.SetAnchoredPosition({10, 10});
  DoMove(t, {30, 40, 0}, 0.2f);
  DoLocalRotate(t, 90, 0.2f);
  DoAnchorPos(rt, {-5, 5}, 0.2f);
  DoFade(image, 0.25f, 0.2f);
  DoFade(group, 0, 0.2f);
  DoColor(image, Color{0, 1, 0, 1}, 0.3f);  // later, so its alpha wins over the fade's
  // 6 frames are half of the 0.2 s, so x must lie between its start at 10 and its target at -5.
  w.Frames(6);
  EXPECT_GT(rt.anchoredPosition().x, -5);
  EXPECT_LT(rt.anchoredPosition().x, 10) << "on its way from where it was";
  w.Frames(20);
  EXPECT_EQ(t.position(), (Vec3{30, 40, 0}));
  EXPECT_EQ(t.localRotation(), 90);
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{-5, 5}));
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(image.color, (Color{0, 1, 0, 1}));
}

TEST_F(Tweens, PunchSpringsOutAndSettlesWhereItStarted) {
  t.SetLocalScale(1);
  float maxSeen = 1;
  DoPunchScale(t, {0.15f, 0.15f, 0.15f}, 1, 3, 1).OnUpdate([&] { maxSeen = std::max(maxSeen, t.localScale().x); });
  // One frame more than the punch's duration of 1 s.
  w.Frames(61);
  EXPECT_GT(maxSeen, 1.1f);
  // The swing must not pass the punch of 0.15 above the starting scale of 1.
  EXPECT_LE(maxSeen, 1.15f + 1e-4f);
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace ub
