#include "game/in_game_game_over_chest_group.h"

#include <algorithm>

namespace ub {

void InGameGameOverChestGroup::SetupState(int pCoin, int pChestCoin) {
  if (InGameCoinStatus* status = coinStatus.Get()) status->SetCoinNumber(pCoin);
  if (Text* label = chestCoinText.Get()) label->text = "+" + std::to_string(pChestCoin);
}

void InGameGameOverChestGroup::MoveCoinIn(float duration, bool immediate) {
  InGameCoinStatus* status = coinStatus.Get();
  if (!status) return;
  status->gameObject().SetActive(true);
  RectTransform* rect = status->transform().AsRect();
  if (!rect) return;
  const float y = rect->anchoredPosition().y;
  if (immediate) {
    rect->SetAnchoredPosition({-20, y});
    return;
  }
  rect->SetAnchoredPosition({0, y});
  DoAnchorPos(*rect, {-20, y}, duration).SetEase(Ease::InQuad);
}

void InGameGameOverChestGroup::ShowOpenChest() {
  GameObject* chest = openedChest.Get();
  if (!chest) return;
  chest->SetActive(true);
  const float from = chest->transform().localScale().y;
  DoValue(
      *chest, from, 1, 0.15f,
      [ref = Ref<GameObject>(chest)](float v) {
        if (GameObject* c = ref.Get()) {
          Vec3 s = c->transform().localScale();
          c->transform().SetLocalScale({s.x, v, s.z});
        }
      },
      &chest->transform())
      .SetEase(Ease::OutQuad);
}

void InGameGameOverChestGroup::CollectCoin(int startCoin, int nextCoin, std::function<void()> callback) {
  Log::Error("Collect Coin: from " + std::to_string(startCoin) + " to " + std::to_string(nextCoin));
  StartRoutine(DoCollectCoin(startCoin, nextCoin, std::move(callback)));
  if (GameObject* group = chestCoinGroup.Get()) group->SetActive(false);
}

Routine InGameGameOverChestGroup::DoCollectCoin(int startCoin, int nextCoin, std::function<void()> callback) {
  Random& random = engine().random();
  const int n = random.Range(7, 15);
  const Vec3 target = coinStatus.Get() ? coinStatus.Get()->coinPos() : Vec3{};
  float dMin = 2, dMax = 1;
  GameObject* root = coinRoot.Get();
  int made = 0;
  for (int i = 0; root && coinPrefab && i < n; ++i) {
    GameObject& coin = coinPrefab(*root);
    coin.SetActive(true);
    coin.transform().SetLocalScale(1);
    coin.transform().SetLocalRotation(0);
    if (RectTransform* rect = coin.rectTransform()) rect->SetAnchoredPosition({random.Range(-120.f, 120.f), random.Range(-120.f, 120.f)});
    const float d = random.Range(1.f, 1.5f);
    dMin = std::min(dMin, d);
    dMax = std::max(dMax, d);
    MoveCoin(coin, target, d);
    coins.push_back(coin);
    ++made;
  }
  co_await WaitSeconds{made > 0 ? double(dMin) * 0.75 : 1.5};
  if (InGameGameOverAudio* audio = mAudio.Get()) audio->PlayCoinCollect();
  co_await WaitSeconds{double(dMin) * 0.25};
  if (InGameCoinStatus* status = coinStatus.Get())
    status->CountCoinNumber(startCoin, nextCoin, std::max(0.f, dMax - dMin) + 0.15f, std::move(callback));
  else if (callback)
    callback();
}

void InGameGameOverChestGroup::MoveCoin(GameObject& coin, Vec3 target, float duration) {
  const Vec3 s = coin.transform().position();
  const Vec3 v = target - s;
  const Vec3 p{-v.y, v.x, v.z};
  Random& random = engine().random();
  // The control point is a world position of its own, not an offset from the start.
  const Vec3 c = p * random.Range(0.f, 1.2f) + v * random.Range(0.f, 0.5f);
  Ref<GameObject> ref(&coin);
  Ref<InGameGameOverChestGroup> self(this);
  DoValue(
      coin, 0, 1, duration,
      [ref, s, c, target](float t) {
        GameObject* me = ref.Get();
        if (!me) return;
        Vec3 a = Vec3::Lerp(s, c, t);
        a.z = 0;
        me->transform().SetPosition(Vec3::Lerp(a, Vec3::Lerp(c, target, t), t));
      },
      &coin.transform())
      .OnComplete([ref, self] {
        if (InGameGameOverChestGroup* group = self.Get()) group->ReachTarget();
        GameObject* me = ref.Get();
        if (!me) return;
        if (Image* image = me->GetComponent<Image>()) DoFade(*image, 0, 0.1f);
        DoScale(me->transform(), 1.5f, 0.1f).OnComplete([ref] {
          if (GameObject* c = ref.Get()) c->SetActive(false);
        });
      });
}

void InGameGameOverChestGroup::ReachTarget() {
  if (InGameCoinStatus* status = coinStatus.Get()) status->CoinCollect();
}

}  // namespace ub
