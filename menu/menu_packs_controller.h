#pragma once
// The pack list, the menu's first panel. Each time it is shown it lets the progress open
// the next pack, refreshes its items and plays the unlock of a pack just opened.
#include <memory>
#include <vector>

#include "menu/menu_packs_item.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuPacksController : public Component {
 public:
  Listeners<int> OnPackSelectListener;
  Ref<GameObject> headerRect;
  Ref<Button> settingBtn;
  Ref<Button> moreGameBtn;
  Ref<Button> leaderboardBtn;  // its behaviour belongs to the leaderboard screen
  std::vector<Ref<MenuPacksItem>> listPackItems;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> unlockPackClip;
  float offsetTop = 36;
  float offsetMid = 36;
  float itemHeight = 128;

  template <class C, class M> void AddPackSelectListener(C& o, M m) { OnPackSelectListener.Add(o, m); }
  template <class C, class M> void AddSettingClick(C& o, M m) {
    if (Button* b = settingBtn.Get()) b->OnClick.Add(o, m);
  }
  void SetupItemVisible();
  void SetupVisible() { SetupItemVisible(); }
  MenuPacksItem* GetItemByPackId(int packId);
  void OnPackSelected(int packId);
  void OnMoreGameClicked();
  // The promotion's play button was used; the menu has nothing to add.
  static void OnOpenGameInStoreListener(int appIdInStore) { (void)appIdInStore; }
  // Layout of the scene: item i at (0, -(offsetTop + (offsetMid + itemHeight) * i)).
  void Reposition();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine SetupMenuVisible();
};

}  // namespace ub
