#pragma once
// Coins that fly on curved paths from random starts around a root to a coin counter,
// which then counts up to the new total. Shared by the header and the chest group.
#include <functional>
#include <vector>

#include "game/in_game_coin_status.h"
#include "platform/engine.h"

namespace ub {

struct CoinFlight {
  Ref<GameObject> coinRoot;
  std::function<GameObject&(GameObject& parent)> coinPrefab;
  Ref<InGameCoinStatus> coinStatus;
  int minCoin = 7, maxCoin = 14;  // inclusive
  std::function<void()> onFirstArrival;  // the coin sound
};

// Runs on `owner`; every coin made is appended to `coins`, which must live as long as
// the owner. `done` is called when the count ends.
Routine FlyCoins(Component& owner, CoinFlight flight, std::vector<Ref<GameObject>>& coins, int startCoin,
                 int nextCoin, std::function<void()> done);
// One coin's flight; `reach` runs on arrival, before the coin fades.
void FlyCoin(GameObject& coin, Vec3 target, float duration, std::function<void()> reach);

}  // namespace ub
