/*
 * Shows the praise word and chest level, fills the chest bar while mini stars fly to it, and moves
 * the chest to the centre to open. SetupChestLevelState and SetupStar prepare the panel; Fill then
 * starts MoveMiniStar, which launches the stars through MoveStar and times the bar from their
 * delays. MoveChestToCenter runs a routine of its own. Tween callbacks hold Refs and look them up
 * at each step, so one that outlives its object does nothing.
 */
#include "game/in_game_game_over_top.h"

#include <algorithm>
#include <cmath>

#include "platform/tween.h"

namespace ub {

void InGameGameOverTop::SetupChestLevelState(int pLevel, float progress) {
  level = pLevel;
  ShowLevel();
  UpdateFill(progress);
  Log::Error("Setup fill amount = " + std::to_string(progress));
  SetupPraiseText();
}

void InGameGameOverTop::ShowLevel() {
  if (Text* t = chestLevel.Get()) t->text = std::to_string(level);
}

void InGameGameOverTop::SetupPraiseText() {
  // "Wonderful!" is listed twice, so two of the ten indices give it.
  const int i = engine().random().Range(0, int(PRAISE_TEXT_LIST.size()));
  if (Text* t = praiseText.Get()) t->text = PRAISE_TEXT_LIST[size_t(i)];
}

void InGameGameOverTop::SetupStar(const std::vector<RectTransform*>& points) {
  starPoints.clear();
  GameObject* root = miniStarRoot.Get();
  for (RectTransform* point : points) {
    // Null points are dropped. Without a root or prefab the points are still recorded, but no star
    // is made.
    if (!point) continue;
    starPoints.emplace_back(&point->gameObject());
    if (!root || !miniStarPrefab) continue;
    GameObject& mini = miniStarPrefab(*root);
    mini.transform().SetLocalScale(1);
    mini.transform().SetLocalRotation(0);
    mini.transform().SetPosition(point->position());
    miniStars.emplace_back(&mini);
    // Hidden until MoveStar launches it.
    mini.SetActive(false);
  }
}

// The bar never shows more than full: a chest past its requirement counts as full.
void InGameGameOverTop::UpdateFill(float ratio) {
  if (Image* bar = percent.Get()) bar->fillAmount = std::clamp(ratio, 0.f, 1.f);
}

void InGameGameOverTop::Fill(float start, float end, std::function<void()> pFinishListener) {
  Log::Error("Setup fill amount = " + std::to_string(start));
  UpdateFill(start);
  // The stars are placed again because the points may have moved since SetupStar; the shorter list
  // sets the limit.
  for (size_t i = 0; i < miniStars.size() && i < starPoints.size(); ++i) {
    GameObject* mini = miniStars[i].Get();
    GameObject* point = starPoints[i].Get();
    if (mini && point) mini->transform().SetPosition(point->transform().position());
  }
  StartRoutine(MoveMiniStar(start, end, std::move(pFinishListener)));
}

// Draws without replacement, so no index repeats. With length 3, drawing k = 1 twice takes 1 from
// {0, 1, 2}, then 2 from {0, 2}, and the leftover 0 ends the order: {1, 2, 0}. Length 0 gives an
// empty order.
std::vector<int> InGameGameOverTop::GenRandomOrder(int length) {
  std::vector<int> remaining;
  for (int i = 0; i < length; ++i) remaining.push_back(i);
  std::vector<int> order;
  while (remaining.size() > 1) {
    const int k = engine().random().Range(0, int(remaining.size()));
    order.push_back(remaining[size_t(k)]);
    remaining.erase(remaining.begin() + k);
  }
  if (!remaining.empty()) order.push_back(remaining.front());
  return order;
}

Routine InGameGameOverTop::MoveMiniStar(float start, float end, std::function<void()> pFinishListener) {
  co_await WaitSeconds{0.05};
  const int n = int(miniStars.size());
  const std::vector<int> order = GenRandomOrder(n);
  Random& random = engine().random();
  const Vec3 target = star.Get() ? star.Get()->transform().position() : Vec3{};
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const Vec3 origin = canvas ? canvas->transform().position() : Vec3{};
  // Starting values outside the reachable range: d is at least 0.9, and d + delay stays below 2.2,
  // so the first star replaces both.
  float tMin = 10, tMax = 0.1f;
  for (int i = 0; i < n; ++i) {
    GameObject* mini = miniStars[size_t(i)].Get();
    if (!mini) continue;
    const float d = random.Range(0.9f, 1.1f);
    const float f = random.Range(0.9f, 1.1f);
    const Vec3 v = target - mini->transform().position();
    // The path to the target turned by a quarter in the xy plane, which bends the flight sideways.
    const Vec3 p{-v.y, v.x, v.z};
    // The control point is a position of its own, not an offset from the start, taken
    // from the screen's centre (the world's origin where the sequence was designed), so
    // the stars swing around the middle rather than into a corner.
    const Vec3 c = origin + p * random.Range(0.f, 1.2f) + v * random.Range(0.f, 0.5f);
    // Each star has its own launch slot within about a second, jittered by f. With 4 stars, order
    // 2 and f = 1, the delay is 0.25 * 2 = 0.5 s.
    const float delay = (1.f / float(n)) * f * float(order[size_t(i)]);
    MoveStar(*mini, c, target, d, delay);
    tMin = std::min(tMin, d + delay);
    tMax = std::max(tMax, d + delay);
  }
  if (n == 0) tMin = tMax = 0;  // no star to wait for
  // The bar starts near the first arrival and rises over the spread of the others. With tMin 1.0
  // and tMax 1.9 it waits 1.1 s and fills for 1.0 s.
  co_await WaitSeconds{double(tMin) + 0.1};
  Ref<InGameGameOverTop> self(this);
  DoValue(gameObject(), start, end, tMax - tMin + 0.1f, [self](float v) {
    if (InGameGameOverTop* me = self.Get()) me->UpdateFill(v);
  }).OnComplete([self, end, finish = std::move(pFinishListener)] {
    // If the panel is gone by now, the finish callback is not run either.
    InGameGameOverTop* me = self.Get();
    if (!me) return;
    // Full or more is full: the chest rises one level.
    if (end >= 1) {
      ++me->level;
      me->ShowLevel();
    }
    if (finish) finish();
  });
}

void InGameGameOverTop::MoveStar(GameObject& miniStar, Vec3 control, Vec3 target, float duration, float delay) {
  miniStar.SetActive(true);
  miniStar.transform().SetLocalScale(0.01f);
  Ref<GameObject> mini(&miniStar);
  Ref<InGameGameOverTop> self(this);
  // The star first pops up in place, and only then flies. Its start position is read after the
  // pop, and the nested lerps trace a quadratic curve: at t = 0.5 the star is at a quarter of s,
  // half of control and a quarter of target.
  DoScale(miniStar.transform(), 1.f, 0.25f).SetDelay(delay).SetEase(Ease::InOutBack).OnComplete(
      [mini, self, control, target, duration] {
        GameObject* m = mini.Get();
        if (!m) return;
        const Vec3 s = m->transform().position();
        DoValue(
            *m, 0, 1, duration,
            [mini, s, control, target](float t) {
              if (GameObject* me = mini.Get())
                me->transform().SetPosition(Vec3::Lerp(Vec3::Lerp(s, control, t), Vec3::Lerp(control, target, t), t));
            },
            &m->transform())
            .OnComplete([mini, self] {
              InGameGameOverTop* top = self.Get();
              GameObject* me = mini.Get();
              if (top && me) top->ReachStar(*me);
            });
      });
}

void InGameGameOverTop::ReachStar(GameObject& miniStar) {
  if (Image* s = star.Get()) {
    // Stars can land while the last punch is still running. Stopping it and resetting the scale
    // keeps each punch starting from 1, so the size cannot drift.
    KillTweens(s->transform());
    s->transform().SetLocalScale(1);
    DoPunchScale(s->transform(), {0.15f, 0.15f, 0.15f}, 0.15f, 1, 1);
  }
  DoScale(miniStar.transform(), 2.5f, 0.15f);
  if (Image* image = miniStar.GetComponent<Image>()) DoFade(*image, 0, 0.15f);
  if (InGameGameOverAudio* audio = mAudio.Get()) audio->OnCollectExp();
}

void InGameGameOverTop::MoveChestToCenter(GameObject& centerRoot, float duration, std::function<void()> callback) {
  if (Image* c = chest.Get()) c->transform().SetParent(&centerRoot.transform(), true);
  StartRoutine(DoMoveChestToCenter(duration, std::move(callback)));
}

Routine InGameGameOverTop::DoMoveChestToCenter(float duration, std::function<void()> callback) {
  Image* image = chest.Get();
  // With no chest to move, the callback still runs, so the sequence goes on.
  if (!image) {
    if (callback) callback();
    co_return;
  }
  Ref<Image> chestRef(image);
  const Vec3 s = image->transform().position();
  const Vec3 e = centerPos.Get() ? centerPos.Get()->transform().position() : s;
  // The control point lies 20% of the way across and 80% of the way up, so the chest moves mostly
  // vertically at first. From (0, 0) to (100, 100) it is (20, 80), and the halfway point is (35,
  // 65).
  const Vec3 c{s.x + 0.2f * (e.x - s.x), s.y + 0.8f * (e.y - s.y), e.z};
  const float k = image->transform().localScale().x;
  DoValue(
      image->gameObject(), 0, 1, duration,
      [chestRef, s, c, e, k](float p) {
        if (Image* me = chestRef.Get()) {
          me->transform().SetPosition(Vec3::Lerp(Vec3::Lerp(s, c, p), Vec3::Lerp(c, e, p), p));
          me->transform().SetLocalScale(k + (1 - k) * p);
        }
      },
      &image->transform())
      .SetEase(Ease::InQuad);
  co_await WaitSeconds{double(duration)};
  co_await NextFrame{};
  // The chest may have gone during the waits; the routine then ends without running the callback.
  if (!(image = chestRef.Get())) co_return;
  // Two full swings of 12 degrees.
  DoValue(image->gameObject(), 0, 12.566371f, 0.6f, [chestRef](float g) {
    if (Image* me = chestRef.Get()) me->transform().SetLocalRotation(-12 * std::sin(g));
  });
  co_await WaitSeconds{0.6};
  if (!(image = chestRef.Get())) co_return;
  if (InGameGameOverAudio* audio = mAudio.Get()) audio->OnChestOpen();
  const float from = image->transform().localScale().y;
  // The lid squash changes only the height. The callback runs before the chest is hidden, so
  // whatever it shows is already there when this one disappears.
  DoValue(
      image->gameObject(), from, 0.68f, 0.25f,
      [chestRef](float y) {
        if (Image* me = chestRef.Get()) {
          const Vec3 sc = me->transform().localScale();
          me->transform().SetLocalScale({sc.x, y, sc.z});
        }
      },
      &image->transform())
      .SetEase(Ease::OutBack)
      .OnComplete([chestRef, callback = std::move(callback)] {
        if (callback) callback();
        if (Image* me = chestRef.Get()) me->gameObject().SetActive(false);
      });
}

}  // namespace ub
