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

struct LaunchedCoins {
  int made = 0;
  float dMin = 2, dMax = 1;  // shortest and longest flight

  // Until the sound: most of the shortest flight (1.5 s when no coin flew).
  double firstArrivalWait() const;
  // The rest of the shortest flight, when the first coin lands.
  double firstLandingWait() const { return double(dMin) * 0.25; }
  // The counter counts until 0.15 s after the last coin lands, then `done` runs.
  void Count(const CoinFlight& flight, int startCoin, int nextCoin, std::function<void()> done) const;
};

// Starts every coin of a collect in one frame; each appended to `coins`. The owner's
// routine then waits as LaunchedCoins says. (A routine is a member, not a free function:
// clang's sanitizer build cannot emit a free coroutine here.)
LaunchedCoins LaunchCoins(Random& random, const CoinFlight& flight, std::vector<Ref<GameObject>>& coins);
// One coin's flight; `reach` runs on arrival, before the coin fades.
void FlyCoin(GameObject& coin, Vec3 target, float duration, std::function<void()> reach);

}  // namespace ub
