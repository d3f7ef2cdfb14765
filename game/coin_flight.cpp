/*
 * Throws a random number of coins along curved paths towards a coin counter, which is told of each
 * landing while it exists. The launch records the shortest and longest flight times, and both the
 * wait before the first landing and the length of the count-up derive from them. Landed coins
 * fade, grow and are switched off, not destroyed.
 */
#include "game/coin_flight.h"

#include <algorithm>

#include "platform/tween.h"
#include "platform/ui.h"

namespace ub {

LaunchedCoins LaunchCoins(Random& random, const CoinFlight& flight, std::vector<Ref<GameObject>>& coins) {
  LaunchedCoins launched;
  const int n = random.Range(flight.minCoin, flight.maxCoin + 1);
  const Vec3 target = flight.coinStatus.Get() ? flight.coinStatus.Get()->coinPos() : Vec3{};
  GameObject* root = flight.coinRoot.Get();
  for (int i = 0; root && flight.coinPrefab && i < n; ++i) {
    GameObject& coin = flight.coinPrefab(*root);
    coin.SetActive(true);
    coin.transform().SetLocalScale(1);
    coin.transform().SetLocalRotation(0);
    if (RectTransform* rect = coin.rectTransform())
      rect->SetAnchoredPosition({random.Range(-120.f, 120.f), random.Range(-120.f, 120.f)});
    const float d = random.Range(1.f, 1.5f);
    launched.dMin = std::min(launched.dMin, d);
    launched.dMax = std::max(launched.dMax, d);
    FlyCoin(coin, target, d, [status = flight.coinStatus] {
      if (InGameCoinStatus* s = status.Get()) s->CoinCollect();
    });
    coins.push_back(coin);
    ++launched.made;
  }
  // With no root, no prefab or a count of zero, the spread that Count uses becomes 0.
  if (launched.made == 0) launched.dMin = launched.dMax = 0;
  return launched;
}

// Ends before the first landing: a shortest flight of 1.2 s gives 0.9 s.
double LaunchedCoins::firstArrivalWait() const { return made > 0 ? double(dMin) * 0.75 : 1.5; }

void LaunchedCoins::Count(const CoinFlight& flight, int startCoin, int nextCoin, std::function<void()> done) const {
  // Flights of 1.1 to 1.4 s give a 0.45 s count. Without a counter, done runs at once.
  if (InGameCoinStatus* status = flight.coinStatus.Get())
    status->CountCoinNumber(startCoin, nextCoin, dMax - dMin + 0.15f, std::move(done));
  else if (done)
    done();
}

void FlyCoin(GameObject& coin, Vec3 target, float duration, std::function<void()> reach) {
  const Vec3 s = coin.transform().position();
  const Vec3 v = target - s;
  const Vec3 p{-v.y, v.x, v.z};
  Random& random = coin.engine().random();
  // The control point is a world position of its own, not an offset from the start.
  const Vec3 c = p * random.Range(0.f, 1.2f) + v * random.Range(0.f, 0.5f);
  Ref<GameObject> ref(&coin);
  DoValue(
      coin, 0, 1, duration,
      [ref, s, c, target](float t) {
        GameObject* me = ref.Get();
        if (!me) return;
        // Nested lerps trace a quadratic Bezier in x and y: at t = 0.5, s, c and target weigh
        // 0.25, 0.5 and 0.25.
        Vec3 a = Vec3::Lerp(s, c, t);
        a.z = 0;
        me->transform().SetPosition(Vec3::Lerp(a, Vec3::Lerp(c, target, t), t));
      },
      &coin.transform())
      .OnComplete([ref, reach = std::move(reach)] {
        // Comes before the coin lookup, so the landing is reported even if the coin is gone.
        if (reach) reach();
        GameObject* me = ref.Get();
        if (!me) return;
        if (Image* image = me->GetComponent<Image>()) DoFade(*image, 0, 0.1f);
        DoScale(me->transform(), 1.5f, 0.1f).OnComplete([ref] {
          if (GameObject* c = ref.Get()) c->SetActive(false);
        });
      });
}

}  // namespace ub
