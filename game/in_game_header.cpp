/*
 * Writes the bar's title, coins and colour, flies won coins to the counter, and slides the bar
 * away at the end. CollectCoin starts a routine that launches the coins, sounds the first arrival,
 * then counts up.
 */
#include "game/in_game_header.h"

#include "framework/audio_manager.h"
#include "game/coin_flight.h"
#include "platform/tween.h"

namespace ub {

void InGameHeader::SetupInfo(const std::string& title, int shapeOrder, int totalShape, int nCoin, Color themeColor) {
  // For example, title "Pack", order 3 and total 20 give "Pack 3/20".
  if (Text* t = levelText.Get()) t->text = title + " " + std::to_string(shapeOrder) + "/" + std::to_string(totalShape);
  UpdateCoinNumber(nCoin);
  // The bar keeps its own translucency.
  if (Image* image = bg.Get()) image->color = Color{themeColor.r * 0.55f, themeColor.g * 0.55f, themeColor.b * 0.55f, image->color.a};
}

void InGameHeader::UpdateCoinNumber(int pCoinNumber) {
  if (InGameCoinStatus* status = coinStatus.Get()) status->SetCoinNumber(pCoinNumber);
}

void InGameHeader::CollectCoin(int curCoin, int nextCoin) { StartRoutine(DoCollectCoin(curCoin, nextCoin)); }

Routine InGameHeader::DoCollectCoin(int startCoin, int nextCoin) {
  // The arrival hook is left empty because this routine plays the sound itself after the first
  // wait.
  const CoinFlight flight{coinRoot, coinPrefab, coinStatus, 5, 9, {}};
  const LaunchedCoins launched = LaunchCoins(engine().random(), flight, coins);
  co_await WaitSeconds{launched.firstArrivalWait()};
  if (AudioSource* source = audioSource.Get(); source && coinCollectSE)
    AudioManager::PlaySound(*source, coinCollectSE, true);
  co_await WaitSeconds{launched.firstLandingWait()};
  launched.Count(flight, startCoin, nextCoin, {});
}

void InGameHeader::HideOverTop(float duration) {
  RectTransform* rect = transform().AsRect();
  if (!rect) return;
  const float x = rect->anchoredPosition().x;
  rect->SetAnchoredPosition({x, 0});
  // Slides from y = 0 to 120 and switches the bar off only once it is there, so the movement stays
  // visible.
  DoAnchorPos(*rect, {x, 120}, duration).SetEase(Ease::InQuad).OnComplete([self = Ref<InGameHeader>(this)] {
    if (InGameHeader* me = self.Get()) me->gameObject().SetActive(false);
  });
}

void InGameHeader::MoveCoin(GameObject& coin, Vec3 target, float duration) {
  // The Ref lets a coin land harmlessly after the header is gone.
  FlyCoin(coin, target, duration, [self = Ref<InGameHeader>(this)] {
    if (InGameHeader* me = self.Get()) me->ReachTarget();
  });
}

void InGameHeader::ReachTarget() {
  if (InGameCoinStatus* status = coinStatus.Get()) status->CoinCollect();
}

}  // namespace ub
