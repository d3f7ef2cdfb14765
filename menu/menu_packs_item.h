#pragma once
// One pack of the pack list: its name, icon and progress when open; greyed under a lock
// with a rewarded-video button when locked. A successful video opens the pack at once.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuPacksItem : public Component {
 public:
  static inline const char* PROGRESS_TEXT_FORMAT = "{0}/{1}";
  static constexpr Color kLockedTint{0.875f, 0.875f, 0.875f, 1};

  Listeners<int> OnSelectedListener;
  int packId = 0;
  Ref<Button> button;
  Ref<Image> decorateBg;
  Ref<Text> packName;
  Ref<Image> packIcon;
  Ref<Text> packProgressState;
  Ref<CanvasGroup> lockCanvasGroup;
  Ref<GameObject> lockRoot;
  Ref<GameObject> lockIcon;
  Ref<GameObject> lockBg;
  std::vector<Ref<Outline>> outlines;
  Ref<Button> rewardedVideoButton;
  Ref<Image> noInternetIcon;

  void Setup(int pPackId);
  void SetupVisible();
  void UnlockAnimation();
  void UpdateRewardedVideoButtonState();
  void OnRewardedVideoClick();
  void OnButtonClick();
  template <class C, class M> void AddSelectedListener(C& o, M m) { OnSelectedListener.Add(o, m); }
  template <class C, class M> void RemoveSelectedListener(C& o, M m) { OnSelectedListener.Remove(o, m); }

  static bool IsRewardedVideoAvailable();
  int mPackId() const { return packId; }
  // Open: the player has a state for the pack and may open it.
  bool IsOpen() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnRewardedVideoResult(bool success);
};

}  // namespace ub
