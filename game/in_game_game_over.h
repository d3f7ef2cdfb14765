#pragma once
// The level-complete sequence over the game screen: the top panel pops in, stars fill the
// chest bar, then the normal finish (continue, or a video for bonus coins), the pack's cup,
// or the chest that opens and pays once or doubled by a video. Each payout is asked for
// exactly once, whatever the player taps and whenever the video answers.
#include <functional>
#include <memory>
#include <vector>

#include "game/in_game_game_over_audio.h"
#include "game/in_game_game_over_chest_group.h"
#include "game/in_game_game_over_top.h"
#include "game/in_game_pack_completed.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class InGameGameOver : public Component {
 public:
  static constexpr int REWARD_MULTI_COIN_RATE = 2;

  Listeners<> OnClosedListener;
  Listeners<int, int> OnReceiveChestCoinListener;  // chest coins, multiplier 1 or 2
  Listeners<int> OnReceiveRandomCoinListener;

  Ref<InGameGameOverAudio> mAudio;
  Ref<InGameGameOverTop> top;
  Ref<InGameGameOverChestGroup> center;
  Ref<InGamePackCompleted> completedEffect;
  Ref<Image> fogBg;
  Ref<Button> playBtn;
  Ref<Button> claimBtn;
  Ref<Button> playrewardedVideoX2Btn;
  Ref<Button> claimTextBtn;
  Ref<Button> playRewardedVideoCoinBtn;
  Ref<Button> nothanksBtn;

  int coin = 0;
  int chestCoin = 0;
  float lastChestPercent = 0;
  int randomBonusCoin = 0;

  template <class C, class M> void AddClosedListener(C& o, M m) { OnClosedListener.Add(o, m); }
  template <class C, class M> void AddReceiveChestCoinListener(C& o, M m) { OnReceiveChestCoinListener.Add(o, m); }
  template <class C, class M> void AddReceiveRandomCoinListener(C& o, M m) { OnReceiveRandomCoinListener.Add(o, m); }

  void SetupState(float pLastChestPercent, int chestLevel, int pCoin, int pChestCoin, int pRandomBonusCoin);
  void SetupStar(const std::vector<RectTransform*>& points);
  // reachPercent: the chest progress after this shape (1 or more is full); isLastPack: the
  // first completion of the pack's last shape.
  void ShowFinish(float reachPercent, bool isLastPack);
  void ShowFinishNormal(float lastPercent, float curPercent);
  void ShowFinishPack();
  void ShowFinishUnlockChest();
  void ShowFinishUnlockChestAndFinishPack();
  void DoShowFinishUnlockChest(std::function<void()> callback);
  void ShowRewardedVideoRandomCoin();
  void FadeFogBg(float duration);
  void ShowBtn(Button& button, float delay);
  void DoShowBtn(Button& button);
  void DisableFinishChestBtn();
  void DisableVideoRandomCoinBtn();
  static void SetImageAlpha(Image& image, float alpha);
  void ReceiveChestCoin(int multi);
  void ReceiveRandomCoin();
  void DonePopup();
  static bool IsRewardedVideoAvailable();

  // The button handlers, public so a test can press two in one frame.
  void OnPlayClick() { DonePopup(); }
  void OnClaimClick();
  void OnClaimTextClick();
  void OnPlayRewardedVideoX2Click();
  void OnPlayRewardedVideoCoinClick();
  void OnNothanksClick();

  bool isClosed() const { return closed_; }

 private:
  Routine DelayToShowBtn(Ref<Button> button, float delay);
  void PayChest(int multi);
  void OnX2VideoResult(bool success);
  void OnBonusVideoResult(bool success);

  float reachPercent_ = 0;
  std::function<void()> chestDone_;  // what follows the chest's coin count
  bool shown_ = false;
  bool closed_ = false;
  bool chestAsked_ = false;  // a chest claim or its video has been chosen
  bool bonusAsked_ = false;  // the bonus video or "no thanks" has been chosen
};

}  // namespace ub
