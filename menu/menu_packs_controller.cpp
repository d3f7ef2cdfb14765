/*
 * Every enabling of the panel starts a routine that refreshes the progress, then the items, and
 * last plays an unlock if one happened. Taps take another path: an item raises its pack id, the
 * controller checks the pack's state, and only an openable pack reaches the outside listeners.
 */
#include "menu/menu_packs_controller.h"

#include "crosspromo/cross_pr_controller.h"
#include "framework/audio_manager.h"
#include "player/data_manager.h"

namespace ub {

void MenuPacksController::Start() {
  for (Ref<MenuPacksItem>& item : listPackItems)
    if (MenuPacksItem* i = item.Get()) i->AddSelectedListener(*this, &MenuPacksController::OnPackSelected);
  if (Button* b = moreGameBtn.Get()) b->OnClick.Add(*this, &MenuPacksController::OnMoreGameClicked);
  // The listener is registered under this pointer as its key, which OnDestroy uses to remove it.
  if (CrossPrController* promo = CrossPrController::Instance())
    promo->AddPlayClickListener(this, [](int appIdInStore) { OnOpenGameInStoreListener(appIdInStore); });
}

void MenuPacksController::OnDestroy() {
  if (CrossPrController* promo = CrossPrController::Instance()) promo->RemovePlayClickListener(this);
}

void MenuPacksController::OnEnable() { StartRoutine(SetupMenuVisible()); }

void MenuPacksController::Update() {
  // The other apps are promoted only once their list has come with one to show.
  if (Button* b = moreGameBtn.Get()) b->SetInteractable(CrossPrController::IsAvailable());
}

Routine MenuPacksController::SetupMenuVisible() {
  co_await NextFrame();
  // A negative result means that no pack was newly opened, so the routine ends after the refresh.
  const int unlockPackId = DataManager::RefreshData();
  // Must come before the animation: the refresh hides the lock of an open pack, and
  // UnlockAnimation shows it again to play it away.
  SetupItemVisible();
  if (unlockPackId < 0) co_return;
  co_await WaitSeconds{0.1};
  MenuPacksItem* item = GetItemByPackId(unlockPackId);
  if (!item) co_return;
  item->UnlockAnimation();
  if (AudioSource* source = audioSource.Get()) AudioManager::PlaySound(*source, unlockPackClip, true);
}

void MenuPacksController::SetupItemVisible() {
  for (Ref<MenuPacksItem>& item : listPackItems)
    if (MenuPacksItem* i = item.Get()) i->SetupVisible();
}

MenuPacksItem* MenuPacksController::GetItemByPackId(int packId) {
  // The first item with the id wins; empty refs are passed over.
  for (Ref<MenuPacksItem>& item : listPackItems)
    if (MenuPacksItem* i = item.Get(); i && i->packId == packId) return i;
  return nullptr;
}

void MenuPacksController::OnPackSelected(int packId) {
  const PackState* state = DataManager::GetPackState(packId);
  if (state && state->canOpen()) OnPackSelectListener.Raise(packId);
}

void MenuPacksController::OnMoreGameClicked() { CrossPrController::OpenIfAvailable(); }

void MenuPacksController::Reposition() {
  // With the default sizes items 0, 1 and 2 land at y -36, -200 and -364. An empty ref still takes
  // up its slot.
  for (size_t i = 0; i < listPackItems.size(); ++i)
    if (MenuPacksItem* item = listPackItems[i].Get())
      item->rectTransform().SetAnchoredPosition({0, -(offsetTop + (offsetMid + itemHeight) * float(i))});
}

}  // namespace ub
