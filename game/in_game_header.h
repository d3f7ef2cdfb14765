#pragma once
// The game screen's top bar: pack name and the shape's place in it, the coins, and the
// settings button. Coins won during play fly to its counter.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/in_game_coin_status.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class InGameHeader : public Component {
 public:
  static inline const std::string LEVEL_TEXT_FORMAT = "{0} {1}/{2}";

  Ref<Text> levelText;
  Ref<InGameCoinStatus> coinStatus;
  std::function<GameObject&(GameObject& parent)> coinPrefab;
  Ref<GameObject> coinRoot;
  Ref<Button> settingBtn;
  Ref<Image> bg;  // the bar's own image, in the pack colour
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> coinCollectSE;
  std::vector<Ref<GameObject>> coins;

  template <class C, class M>
  void AddSettingClickListener(C& owner, M method) {
    if (Button* b = settingBtn.Get()) b->OnClick.Add(owner, method);
  }
  void SetupInfo(const std::string& title, int shapeOrder, int totalShape, int nCoin, Color themeColor);
  void UpdateCoinNumber(int pCoinNumber);
  void CollectCoin(int curCoin, int nextCoin);
  void HideOverTop(float duration);
  void MoveCoin(GameObject& coin, Vec3 target, float duration);
  void ReachTarget();

 private:
  Routine DoCollectCoin(int startCoin, int nextCoin);
};

}  // namespace ub
