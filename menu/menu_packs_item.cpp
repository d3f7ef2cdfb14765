/*
 * Draws a pack from the player's state and offers a video to open a locked one. SetupVisible is
 * the single place that turns that state into colours, outlines, lock and progress, so it has to
 * run again after the state changes. A successful video unlocks the pack, redraws the item and
 * then plays the lock away. Delayed callbacks hold a Ref and stop if the item is gone.
 */
#include "menu/menu_packs_item.h"

#include <string>

#include "ads/ads_controller.h"
#include "analytics/analytics_utils.h"
#include "core/pack_resource_loader.h"
#include "platform/tween.h"
#include "player/data_manager.h"

namespace ub {

void MenuPacksItem::Start() {
  if (Button* b = button.Get()) b->OnClick.Add(*this, &MenuPacksItem::OnButtonClick);
  if (Button* b = rewardedVideoButton.Get()) b->OnClick.Add(*this, &MenuPacksItem::OnRewardedVideoClick);
}

void MenuPacksItem::Setup(int pPackId) {
  packId = pPackId;
  SetupVisible();
}

bool MenuPacksItem::IsOpen() const {
  const PackState* state = DataManager::GetPackState(packId);
  // A pack without a state counts as locked.
  return state && state->canOpen();
}

bool MenuPacksItem::IsRewardedVideoAvailable() { return AdsController::IsRewardedVideoAvailable(); }

void MenuPacksItem::OnButtonClick() { OnSelectedListener.Raise(packId); }

void MenuPacksItem::SetupVisible() {
  if (const PackData* header = DataManager::GetPackShortData(packId)) {
    if (Text* t = packName.Get()) t->text = header->name;
  }
  if (Button* b = button.Get()) {
    Graphic* g = b->targetGraphic.Get();
    // A button without a target graphic falls back to the Image on its own object.
    if (!g) g = b->GetComponent<Image>();
    if (g) g->color = PackResourceLoader::GetPackColor(packId);
  }
  if (Image* bg = decorateBg.Get()) {
    // The background is picked anew on each refresh, so it can change between two calls.
    if (SpriteRef sprite = PackResourceLoader::GetRandomPackBg()) bg->sprite = sprite;
  }
  const bool open = IsOpen();
  if (Button* b = button.Get()) b->SetInteractable(open);
  const Color tint = open ? Color::White() : kLockedTint;
  if (Image* icon = packIcon.Get()) icon->color = tint;
  if (Text* t = packName.Get()) t->color = tint;
  if (Image* icon = packIcon.Get()) {
    if (SpriteRef sprite = PackResourceLoader::GetPackIconSprite(packId)) icon->sprite = sprite;
  }
  // Outlines not wired in the scene are collected from this object once and kept for later calls.
  // Their order matters, since the loop below treats the first one differently.
  if (outlines.empty()) {
    std::vector<Outline*> found;
    for (const auto& c : gameObject().components())
      if (auto* o = dynamic_cast<Outline*>(c.get())) found.push_back(o);
    for (Outline* o : found) outlines.emplace_back(o);
  }
  for (size_t i = 0; i < outlines.size(); ++i) {
    Outline* o = outlines[i].Get();
    if (!o) continue;
    // The first outline stays on and drops to half alpha when locked; the others show only on an
    // open pack.
    if (i == 0) {
      o->SetEnabled(true);
      o->effectColor.a = open ? 1 : 0.5f;
    } else {
      o->SetEnabled(open);
    }
  }
  if (GameObject* lock = lockRoot.Get()) lock->SetActive(!open);
  if (!open) {
    UpdateRewardedVideoButtonState();
    return;
  }
  const PackState* state = DataManager::GetPackState(packId);
  const PackData* full = DataManager::GetPackData(packId);
  if (Text* t = packProgressState.Get()) {
    // Three finished shapes of twenty read 3/20. The id comparison keeps another pack's shape
    // count out of the text, giving 0 as the total instead.
    t->text = std::to_string(state ? state->nCompletedShape() : 0) + "/" +
              std::to_string(full && full->packId == packId ? full->nShape() : 0);
  }
}

void MenuPacksItem::UpdateRewardedVideoButtonState() {
  const bool online = AnalyticsUtils::IsOnline();
  if (Image* icon = noInternetIcon.Get()) icon->gameObject().SetActive(!online);
  if (Button* b = rewardedVideoButton.Get()) b->SetInteractable(online && IsRewardedVideoAvailable());
}

void MenuPacksItem::Update() {
  // Only a locked pack offers its video: during the unlock animation the lock is shown
  // over a pack that is already open, and its button must stay off.
  GameObject* lock = lockRoot.Get();
  if (lock && lock->activeSelf() && !IsOpen()) UpdateRewardedVideoButtonState();
}

void MenuPacksItem::OnRewardedVideoClick() {
  // Checked again at the click, because the button's state dates from the last update.
  if (!IsRewardedVideoAvailable() || IsOpen()) return;
  Ref<MenuPacksItem> self(this);
  AdsController::PlayRewardedVideoAds([self](bool success) {
    if (MenuPacksItem* me = self.Get()) me->OnRewardedVideoResult(success);
  });
}

void MenuPacksItem::OnRewardedVideoResult(bool success) {
  if (!success) return;
  // The unlock comes first so that SetupVisible already sees an open pack. The animation comes
  // last because SetupVisible hides the lock it needs.
  DataManager::UnlockPack(packId);
  SetupVisible();
  UnlockAnimation();
  AnalyticsUtils::LogRewardedVideo(RewardedVideoType::UnlockPack);
}

void MenuPacksItem::UnlockAnimation() {
  GameObject* lock = lockRoot.Get();
  if (!lock) return;
  lock->SetActive(true);
  if (CanvasGroup* group = lockCanvasGroup.Get()) {
    group->SetEnabled(true);
    // An earlier run ends with the group faded to 0, so full alpha is restored here.
    group->alpha = 1;
  }
  if (Button* b = rewardedVideoButton.Get()) b->SetInteractable(false);
  Transform& item = transform();
  // A punch still running is stopped and the scale reset, or the new punch would start from a
  // distorted size.
  KillTweens(item);
  item.SetLocalScale(1.f);
  Ref<MenuPacksItem> self(this);
  DoPunchScale(item, {0.15f, 0.15f, 0.15f}, 1, 3, 1).OnComplete([self] {
    MenuPacksItem* me = self.Get();
    if (!me) return;
    me->transform().SetLocalScale(1.f);
    GameObject* l = me->lockRoot.Get();
    if (!l) return;
    // Growth and fade both start after the punch and last 0.5 s; the end of the fade does the
    // cleanup.
    DoScale(l->transform(), 1.8f, 0.5f).SetEase(Ease::InQuad);
    CanvasGroup* group = me->lockCanvasGroup.Get();
    if (!group) return;
    DoFade(*group, 0, 0.5f).SetEase(Ease::InSine).OnComplete([self] {
      MenuPacksItem* m = self.Get();
      if (!m) return;
      if (GameObject* lr = m->lockRoot.Get()) {
        lr->SetActive(false);
        // The growth is stopped before the scale is reset, so it cannot overwrite the 1 that the
        // next showing of the lock starts from.
        KillTweens(lr->transform());
        lr->transform().SetLocalScale(1.f);
      }
    });
  });
}

}  // namespace ub
