#pragma once
// The game screen's bottom bar: back to the menu, restart, free coins by video, hint and
// undo. It raises their clicks as events, follows the video's availability every frame
// and gives the hint button a short cooldown.
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class InGameFooter : public Component {
 public:
  static constexpr float HINT_COOLDOWN = 1.25f;

  Listeners<> OnBackToMenuClickListener;
  Listeners<> OnRestartClickListener;
  Listeners<> OnRewardedVideoClickListener;
  Listeners<> OnHintClickListener;
  Listeners<> OnUndoClickListener;

  Ref<Image> bg;
  Ref<Button> backToMenuButton;
  Ref<Button> restartButton;
  Ref<Button> rewardedVideoButton;
  Ref<Button> hintButton;
  Ref<Button> undoButton;
  Ref<GameObject> botGroup;
  Ref<Text> hintPriceText;  // the hint's price, shown on its button

  template <class C, class M> void AddBackClickListener(C& o, M m) { OnBackToMenuClickListener.Add(o, m); }
  template <class C, class M> void AddRestartClickListener(C& o, M m) { OnRestartClickListener.Add(o, m); }
  template <class C, class M> void AddRewardedVideoClickListener(C& o, M m) { OnRewardedVideoClickListener.Add(o, m); }
  template <class C, class M> void AddHintClickListener(C& o, M m) { OnHintClickListener.Add(o, m); }
  template <class C, class M> void AddUndoClickListener(C& o, M m) { OnUndoClickListener.Add(o, m); }

  void OnBackClick();
  void OnRestartClick();
  void OnRewardedVideoClick();
  void OnHintClick();
  void OnUndoClick();

  // The pack colour mixed half-way to black.
  void SetupThemeColor(Color color);
  void SetHintAvaiable(bool isAvailable);
  void SetRewardedVideoAvaiable(bool isAvailable);
  void SetupRewardedVideoState(bool isAvailable);
  void SetHintPrice(int price);
  // Once the shape is finished no button answers: the completion must not be lost to a
  // press during its burst.
  void StopInput();
  bool isInputStopped() const { return stopped_; }
  void HideGroup(float duration);

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine HintCooldown();
  bool stopped_ = false;
  bool hintAvailable_ = true;
  bool hintCooling_ = false;
  void ShowHintState();
};

}  // namespace ub
