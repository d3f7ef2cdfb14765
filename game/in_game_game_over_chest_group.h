#pragma once
// The centre of the level-complete overlay: the coin counter, the opened chest with its
// payout label, and the coins that fly from the chest to the counter as it counts up.
#include <functional>
#include <string>
#include <vector>

#include "game/in_game_coin_status.h"
#include "game/in_game_game_over_audio.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ub {

class InGameGameOverChestGroup : public Component {
 public:
  static inline const std::string CHEST_COIN_TEXT_FORMAT = "+{0}";

  Ref<InGameGameOverAudio> mAudio;
  Ref<InGameCoinStatus> coinStatus;
  Ref<GameObject> openedChest;
  Ref<GameObject> chestCoinGroup;
  // Makes one flying coin under the given parent.
  std::function<GameObject&(GameObject& parent)> coinPrefab;
  Ref<GameObject> coinRoot;
  Ref<Text> chestCoinText;
  std::vector<Ref<GameObject>> coins;

  void SetupState(int pCoin, int pChestCoin);
  void MoveCoinIn(float duration, bool immediate);
  void ShowOpenChest();
  void CollectCoin(int startCoin, int nextCoin, std::function<void()> callback = {});
  void MoveCoin(GameObject& coin, Vec3 target, float duration);
  void ReachTarget();

 private:
  Routine DoCollectCoin(int startCoin, int nextCoin, std::function<void()> callback);
};

}  // namespace ub
