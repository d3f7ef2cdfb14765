/*
 * Fills in the coin counter and payout label, reveals the opened chest, then sends coins to the
 * counter and has it count up. SetupState sets both texts, ShowOpenChest shows the chest with its
 * label, and CollectCoin hides the label while its routine runs the flight. The callback given to
 * CollectCoin travels through that routine to the count.
 */
#include "game/in_game_game_over_chest_group.h"

#include "game/coin_flight.h"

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
  // The counter rests at x = -20 with its y unchanged; otherwise it slides there from x = 0.
  if (immediate) {
    rect->SetAnchoredPosition({-20, y});
    return;
  }
  rect->SetAnchoredPosition({0, y});
  DoAnchorPos(*rect, {-20, y}, duration).SetEase(Ease::InQuad);
}

void InGameGameOverChestGroup::ShowOpenChest() {
  // The payout label comes with the opened chest.
  if (GameObject* group = chestCoinGroup.Get()) group->SetActive(true);
  GameObject* chest = openedChest.Get();
  if (!chest) return;
  chest->SetActive(true);
  // Only the height is animated, from its present scale to 1, so x and z keep their values.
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
  CoinFlight flight{coinRoot, coinPrefab, coinStatus, 7, 14, [audio = mAudio] {
                      if (InGameGameOverAudio* a = audio.Get()) a->PlayCoinCollect();
                    }};
  // The launch result supplies both waits: the collect sound follows the first, and the count
  // starts after the second, so the number does not move ahead of the coins.
  const LaunchedCoins launched = LaunchCoins(engine().random(), flight, coins);
  co_await WaitSeconds{launched.firstArrivalWait()};
  if (flight.onFirstArrival) flight.onFirstArrival();
  co_await WaitSeconds{launched.firstLandingWait()};
  launched.Count(flight, startCoin, nextCoin, std::move(callback));
}

void InGameGameOverChestGroup::MoveCoin(GameObject& coin, Vec3 target, float duration) {
  // A Ref rather than a raw pointer, so a coin landing after the group is gone is ignored.
  FlyCoin(coin, target, duration, [self = Ref<InGameGameOverChestGroup>(this)] {
    if (InGameGameOverChestGroup* group = self.Get()) group->ReachTarget();
  });
}

void InGameGameOverChestGroup::ReachTarget() {
  if (InGameCoinStatus* status = coinStatus.Get()) status->CoinCollect();
}

}  // namespace ub
