/*
 * Runs the level-complete sequence: the top panel pops in, the chest bar fills, and the result
 * leads to a normal finish, a pack finish, a chest opening, or a chest followed by a pack finish.
 * `SetupState` has to come before `ShowFinish`, which reads the stored percent and amounts. Coins
 * are animated here, while payment goes out as events, or straight to the data manager if this
 * object went while a video played. Apart from the play button's own handler, the ways out meet in
 * `DonePopup`, which raises the closing event once.
 */
#include "game/in_game_game_over.h"

#include "ads/ads_controller.h"
#include "analytics/analytics_utils.h"
#include "platform/tween.h"
#include "player/data_manager.h"

namespace ub {

bool InGameGameOver::IsRewardedVideoAvailable() { return AdsController::IsRewardedVideoAvailable(); }

void InGameGameOver::SetupState(float pLastChestPercent, int chestLevel, int pCoin, int pChestCoin,
                                int pRandomBonusCoin) {
  lastChestPercent = pLastChestPercent;
  coin = pCoin;
  chestCoin = pChestCoin;
  randomBonusCoin = pRandomBonusCoin;
  if (InGameGameOverTop* t = top.Get()) t->SetupChestLevelState(chestLevel, lastChestPercent);
  if (InGameGameOverChestGroup* c = center.Get()) c->SetupState(coin, chestCoin);
}

void InGameGameOver::SetupStar(const std::vector<RectTransform*>& points) {
  if (InGameGameOverTop* t = top.Get()) t->SetupStar(points);
}

void InGameGameOver::ShowFinish(float reachPercent, bool isLastPack) {
  // The sequence adds click listeners as it goes, so a second run would register them twice.
  if (shown_) return;
  shown_ = true;
  reachPercent_ = reachPercent;
  gameObject().SetActive(true);
  InGameGameOverTop* t = top.Get();
  if (!t) return;
  t->gameObject().SetActive(true);
  t->transform().SetLocalScale(0.01f);
  Ref<InGameGameOver> self(this);
  // The branch is chosen only when the panel has finished growing, about 0.6 s after the call
  // (0.25 s delay plus 0.35 s).
  DoScale(t->transform(), 1.f, 0.35f).SetDelay(0.25f).SetEase(Ease::OutBack).OnComplete([self, isLastPack] {
    InGameGameOver* me = self.Get();
    if (!me) return;
    InGameGameOverTop* panel = me->top.Get();
    if (!panel) return;
    const float last = me->lastChestPercent, reach = me->reachPercent_;
    // Full or more is full: a bar that overshoots opens the chest like one exactly full.
    const bool full = reach >= 1;
    // The normal finish does not wait for the bar. The other three pass their next stage to `Fill`
    // as its callback, so the bar is seen to fill first.
    if (!full && !isLastPack) {
      Log::Error("finish normal");
      me->ShowFinishNormal(last, reach);
    } else if (!full) {
      Log::Error("finish pack and not complete chest");
      panel->Fill(last, reach, [self] { if (InGameGameOver* m = self.Get()) m->ShowFinishPack(); });
    } else if (isLastPack) {
      Log::Error("finish pack and complete chest");
      panel->Fill(last, reach, [self] { if (InGameGameOver* m = self.Get()) m->ShowFinishUnlockChestAndFinishPack(); });
    } else {
      Log::Error("complete chest and in processing pack");
      panel->Fill(last, reach, [self] { if (InGameGameOver* m = self.Get()) m->ShowFinishUnlockChest(); });
    }
  });
}

void InGameGameOver::ShowFinishNormal(float lastPercent, float curPercent) {
  // A replayed shape earns nothing, so no stars fly.
  if (lastPercent < curPercent)
    if (InGameGameOverTop* t = top.Get()) t->Fill(lastPercent, curPercent);
  if (Button* b = playBtn.Get()) b->OnClick.Add(*this, &InGameGameOver::OnPlayClick);
  std::vector<int> choices{0};
  if (IsRewardedVideoAvailable()) choices.push_back(1);
  Random& random = engine().random();
  // Entry 1 stands for the video offer. With a video available each draw has one chance in two,
  // and the second draw after a miss raises the total to three in four. Without one the list holds
  // only 0, so both draws miss and the play button is shown.
  bool offer = choices[size_t(random.Range(0, int(choices.size())))] == 1;
  if (!offer) offer = choices[size_t(random.Range(0, int(choices.size())))] == 1;
  if (offer) {
    ShowRewardedVideoRandomCoin();
  } else if (Button* b = playBtn.Get()) {
    DoShowBtn(*b);
  }
  AdsController::ShowInterstitialAds();
}

void InGameGameOver::ShowRewardedVideoRandomCoin() {
  if (Button* b = playRewardedVideoCoinBtn.Get()) {
    b->OnClick.Add(*this, &InGameGameOver::OnPlayRewardedVideoCoinClick);
    ShowBtn(*b, 0);
  }
  if (Button* b = nothanksBtn.Get()) {
    b->OnClick.Add(*this, &InGameGameOver::OnNothanksClick);
    // The refusal appears one second after the video button.
    ShowBtn(*b, 1);
  }
}

void InGameGameOver::OnPlayRewardedVideoCoinClick() {
  // `bonusAsked_` is shared with the refusal button, so the first of the two presses decides.
  if (bonusAsked_ || closed_) return;
  bonusAsked_ = true;
  DisableVideoRandomCoinBtn();
  // With no video to play the offer would wait for ever: it closes as a failed video does.
  if (!IsRewardedVideoAvailable()) {
    OnBonusVideoResult(false);
    return;
  }
  Ref<InGameGameOver> self(this);
  // Held by shared pointer so that copies of the callback see the same flag.
  auto answered = std::make_shared<bool>(false);
  // Copied now, because the callback may have to pay it when this object no longer exists.
  const int bonus = randomBonusCoin;
  AdsController::PlayRewardedVideoAds([self, answered, bonus](bool success) {
    if (std::exchange(*answered, true)) return;  // one answer per play
    if (InGameGameOver* me = self.Get()) {
      me->OnBonusVideoResult(success);
    } else if (success) {
      // The screen went while the video played: the player still watched for the coins.
      Log::Error("InGameGameOver: bonus video answered after the sequence had gone; paying " + std::to_string(bonus));
      DataManager::ReceiveRandomCoin(bonus);
    }
  });
}

void InGameGameOver::OnBonusVideoResult(bool success) {
  if (!success) {
    DonePopup();
    return;
  }
  if (InGameGameOverChestGroup* c = center.Get()) {
    c->gameObject().SetActive(true);
    c->MoveCoinIn(0.15f, true);
    Ref<InGameGameOver> self(this);
    // The counter runs from the amounts given at setup, not from the live balance: 100 coins and a
    // bonus of 20 count from 100 to 120. The popup closes only when that has ended.
    c->CollectCoin(coin, coin + randomBonusCoin, [self] {
      if (InGameGameOver* me = self.Get()) me->DonePopup();
    });
  }
  ReceiveRandomCoin();
  AnalyticsUtils::LogEvent(Event::ShowRewardedVideoNormal);
  AnalyticsUtils::LogRewardedVideo(RewardedVideoType::Random_Coin);
  // With no chest group there is no animation to close the popup, so it closes here, after the
  // payment event has been raised.
  if (!center.Get()) DonePopup();
}

void InGameGameOver::OnNothanksClick() {
  if (bonusAsked_ || closed_) return;
  bonusAsked_ = true;
  DisableVideoRandomCoinBtn();
  DonePopup();
}

void InGameGameOver::ShowFinishPack() {
  FadeFogBg(0.25f);
  if (InGamePackCompleted* effect = completedEffect.Get()) effect->ShowPackCompleted(0.25f);
  if (InGameGameOverAudio* audio = mAudio.Get()) audio->OnPackCompleted();
  if (Button* b = playBtn.Get()) {
    b->OnClick.Add(*this, &InGameGameOver::OnPlayClick);
    DoShowBtn(*b);
  }
}

void InGameGameOver::ShowFinishUnlockChest() {
  Ref<InGameGameOver> self(this);
  // The chest's callback runs after its coins are collected, so the popup does not close over the
  // flight.
  DoShowFinishUnlockChest([self] {
    if (InGameGameOver* me = self.Get()) me->DonePopup();
  });
}

void InGameGameOver::ShowFinishUnlockChestAndFinishPack() {
  Ref<InGameGameOver> self(this);
  DoShowFinishUnlockChest([self] {
    InGameGameOver* me = self.Get();
    if (!me) return;
    // The chest and its buttons are cleared away first, since the pack effect and the play button
    // take over the same screen.
    if (InGameGameOverChestGroup* c = me->center.Get()) c->gameObject().SetActive(false);
    if (Button* b = me->claimBtn.Get()) b->gameObject().SetActive(false);
    for (const Ref<Button>& r : {me->playrewardedVideoX2Btn, me->claimTextBtn})
      if (Button* b = r.Get()) b->gameObject().SetActive(false);
    me->ShowFinishPack();
  });
}

void InGameGameOver::DoShowFinishUnlockChest(std::function<void()> callback) {
  // Kept until `PayChest`, which runs only once the player has claimed or the video has answered.
  chestDone_ = std::move(callback);
  InGameGameOverChestGroup* c = center.Get();
  InGameGameOverTop* t = top.Get();
  if (!c || !t) {
    // Without the group or the panel there are no buttons to claim with, so the chest pays its
    // normal share at once and the sequence goes on.
    PayChest(1);
    return;
  }
  c->gameObject().SetActive(true);
  c->MoveCoinIn(0.5f, false);
  Ref<InGameGameOver> self(this);
  t->MoveChestToCenter(c->gameObject(), 0.5f, [self] {
    InGameGameOver* me = self.Get();
    if (!me) return;
    if (InGameGameOverChestGroup* group = me->center.Get()) group->ShowOpenChest();
    // With a video the player chooses between the multiplied claim and, a second later, the plain
    // one. Without one a single claim button is shown.
    if (IsRewardedVideoAvailable()) {
      if (Button* b = me->playrewardedVideoX2Btn.Get()) {
        b->OnClick.Add(*me, &InGameGameOver::OnPlayRewardedVideoX2Click);
        me->ShowBtn(*b, 0);
      }
      if (Button* b = me->claimTextBtn.Get()) {
        b->OnClick.Add(*me, &InGameGameOver::OnClaimTextClick);
        me->ShowBtn(*b, 1);
      }
    } else if (Button* b = me->claimBtn.Get()) {
      b->OnClick.Add(*me, &InGameGameOver::OnClaimClick);
      me->DoShowBtn(*b);
    }
  });
  FadeFogBg(0.25f);
}

void InGameGameOver::OnClaimClick() {
  // The claim buttons and the video button share this flag, so the chest is claimed once whichever
  // is pressed.
  if (chestAsked_) return;
  chestAsked_ = true;
  DisableFinishChestBtn();
  PayChest(1);
}

void InGameGameOver::OnClaimTextClick() { OnClaimClick(); }

void InGameGameOver::OnPlayRewardedVideoX2Click() {
  if (chestAsked_) return;
  chestAsked_ = true;
  DisableFinishChestBtn();
  // No video to play: the chest pays its normal amount at once, as a failed video does.
  if (!IsRewardedVideoAvailable()) {
    OnX2VideoResult(false);
    return;
  }
  Ref<InGameGameOver> self(this);
  auto answered = std::make_shared<bool>(false);
  // Only the share beyond the chest's own coins: with 30 coins and a rate of 2 this is 30, not 60.
  const int extra = chestCoin * (REWARD_MULTI_COIN_RATE - 1);
  AdsController::PlayRewardedVideoAds([self, answered, extra](bool success) {
    if (std::exchange(*answered, true)) return;  // one answer per play
    if (InGameGameOver* me = self.Get()) {
      me->OnX2VideoResult(success);
    } else if (success) {
      // The chest's own coins were paid at completion; the doubled share is still owed.
      Log::Error("InGameGameOver: x2 video answered after the sequence had gone; paying " + std::to_string(extra));
      DataManager::ReceiveChestCoin(extra);
    }
  });
}

void InGameGameOver::OnX2VideoResult(bool success) {
  // A failed video still pays, at the normal rate.
  const int multi = success ? REWARD_MULTI_COIN_RATE : 1;
  if (success) {
    AnalyticsUtils::LogEvent(Event::ShowRewardedVideoX2);
    AnalyticsUtils::LogRewardedVideo(RewardedVideoType::X2_Coin);
  }
  PayChest(multi);
}

void InGameGameOver::PayChest(int multi) {
  std::function<void()> done = chestDone_;
  if (InGameGameOverChestGroup* c = center.Get()) {
    // The counter shows the whole chest although part of it is already saved. With 100 coins, a
    // chest of 30 and `multi` 2 it counts from 100 to 160, while the game screen's listener adds
    // only 30 * (2 - 1) = 30 to the balance.
    c->CollectCoin(coin, coin + multi * chestCoin, std::move(done));
  } else if (done) {
    done();
  }
  ReceiveChestCoin(multi);
}

void InGameGameOver::FadeFogBg(float duration) {
  Image* fog = fogBg.Get();
  if (!fog) return;
  fog->gameObject().SetActive(true);
  // Each call starts from clear, also when a pack finish follows a chest.
  SetImageAlpha(*fog, 0);
  DoFade(*fog, 0.894f, duration);
}

void InGameGameOver::ShowBtn(Button& button, float delay) {
  if (delay > 0) {
    // The routine holds a reference, not the button itself, because the button may be gone when
    // the wait ends.
    StartRoutine(DelayToShowBtn(Ref<Button>(&button), delay));
  } else {
    DoShowBtn(button);
  }
}

void InGameGameOver::DoShowBtn(Button& button) {
  button.gameObject().SetActive(true);
  // Shrunk in the same call that activates it, so it does not flash at full size before growing.
  button.transform().SetLocalScale(0.01f);
  DoScale(button.transform(), 1.f, 0.18f);
}

Routine InGameGameOver::DelayToShowBtn(Ref<Button> button, float delay) {
  co_await WaitSeconds{double(delay)};
  if (Button* b = button.Get()) DoShowBtn(*b);
}

void InGameGameOver::DisableFinishChestBtn() {
  for (const Ref<Button>& r : {claimBtn, playrewardedVideoX2Btn, claimTextBtn})
    if (Button* b = r.Get()) b->SetInteractable(false);
}

void InGameGameOver::DisableVideoRandomCoinBtn() {
  for (const Ref<Button>& r : {playRewardedVideoCoinBtn, nothanksBtn})
    if (Button* b = r.Get()) b->SetInteractable(false);
}

void InGameGameOver::SetImageAlpha(Image& image, float alpha) {
  Color c = image.color;
  c.a = alpha;
  image.color = c;
}

// Raises the base amount and the multiplier separately and leaves the listener to work out what is
// still owed.
void InGameGameOver::ReceiveChestCoin(int multi) { OnReceiveChestCoinListener.Raise(chestCoin, multi); }

void InGameGameOver::ReceiveRandomCoin() { OnReceiveRandomCoinListener.Raise(randomBonusCoin); }

void InGameGameOver::DonePopup() {
  if (closed_) return;  // a second press, or a second way out, closes nothing more
  // Set before the event, so a listener that leads back here finds the popup already closed.
  closed_ = true;
  if (Button* b = playBtn.Get()) b->SetInteractable(false);
  OnClosedListener.Raise();
}

}  // namespace ub
