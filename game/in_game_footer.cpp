/*
 * Passes the bottom bar's clicks on as events and decides when its buttons answer. Each click
 * handler checks `stopped_` before raising its event, so a stopped bar stays silent even if a
 * handler is still called. The hint button also depends on a cooldown and on availability, and
 * those three flags meet in one place.
 */
#include "game/in_game_footer.h"

#include <string>

#include "ads/ads_controller.h"
#include "platform/tween.h"

namespace ub {

void InGameFooter::Start() {
  if (Button* b = backToMenuButton.Get()) b->OnClick.Add(*this, &InGameFooter::OnBackClick);
  if (Button* b = restartButton.Get()) b->OnClick.Add(*this, &InGameFooter::OnRestartClick);
  if (Button* b = rewardedVideoButton.Get()) b->OnClick.Add(*this, &InGameFooter::OnRewardedVideoClick);
  if (Button* b = hintButton.Get()) b->OnClick.Add(*this, &InGameFooter::OnHintClick);
  if (Button* b = undoButton.Get()) b->OnClick.Add(*this, &InGameFooter::OnUndoClick);
}

// The video button follows the network's availability every frame.
void InGameFooter::Update() {
  // This overrides, on the next update, whatever `SetRewardedVideoAvaiable` set before.
  if (Button* b = rewardedVideoButton.Get()) b->SetInteractable(!stopped_ && AdsController::IsRewardedVideoAvailable());
}

void InGameFooter::OnBackClick() {
  if (!stopped_) OnBackToMenuClickListener.Raise();
}
void InGameFooter::OnRestartClick() {
  if (!stopped_) OnRestartClickListener.Raise();
}
void InGameFooter::OnRewardedVideoClick() {
  if (!stopped_) OnRewardedVideoClickListener.Raise();
}
void InGameFooter::OnUndoClick() {
  if (!stopped_) OnUndoClickListener.Raise();
}

void InGameFooter::OnHintClick() {
  if (stopped_ || hintCooling_) return;
  // The cooldown starts before the event is raised, so a listener that refreshes the hint's
  // availability during the click cannot enable the button again early.
  hintCooling_ = true;
  ShowHintState();
  StartRoutine(HintCooldown());
  OnHintClickListener.Raise();
}

Routine InGameFooter::HintCooldown() {
  co_await WaitSeconds{double(HINT_COOLDOWN)};
  hintCooling_ = false;
  ShowHintState();
}

void InGameFooter::ShowHintState() {
  // Recomputed from all three flags at each change, so the end of a cooldown does not enable a
  // hint that is unaffordable or a bar that is stopped.
  if (Button* b = hintButton.Get()) b->SetInteractable(!stopped_ && !hintCooling_ && hintAvailable_);
}

void InGameFooter::SetupThemeColor(Color color) {
  // The bar keeps its own translucency.
  if (Image* image = bg.Get()) image->color = Color{color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, image->color.a};
}

void InGameFooter::SetHintAvaiable(bool isAvailable) {
  hintAvailable_ = isAvailable;
  ShowHintState();
}

void InGameFooter::SetRewardedVideoAvaiable(bool isAvailable) {
  if (Button* b = rewardedVideoButton.Get()) b->SetInteractable(!stopped_ && isAvailable);
}

void InGameFooter::SetupRewardedVideoState(bool isAvailable) { SetRewardedVideoAvaiable(isAvailable); }

void InGameFooter::SetHintPrice(int price) {
  if (Text* t = hintPriceText.Get()) t->text = std::to_string(price);
}

void InGameFooter::StopInput() {
  // Disabling the buttons alone would not last: `Update` and the end of a cooldown set them again,
  // and both read this flag. Nothing here clears it.
  stopped_ = true;
  for (const Ref<Button>& button : {backToMenuButton, restartButton, rewardedVideoButton, hintButton, undoButton})
    if (Button* b = button.Get()) b->SetInteractable(false);
}

void InGameFooter::HideGroup(float duration) {
  GameObject* group = botGroup.Get();
  RectTransform* groupRect = group ? group->rectTransform() : nullptr;
  RectTransform* undoRect = undoButton.Get() ? undoButton.Get()->transform().AsRect() : nullptr;
  // The start positions are read once and each step is computed from them, not from the last step.
  // From y 0 the group is at -120 when t is 0.5 and at -240 at the end, while the undo button
  // moves to x 90.
  const float y0 = groupRect ? groupRect->anchoredPosition().y : 0;
  const float x0 = undoRect ? undoRect->anchoredPosition().x : 0;
  Ref<GameObject> groupRef(group);
  Ref<Button> undoRef(undoButton);
  DoValue(gameObject(), 0, 1, duration, [groupRef, undoRef, y0, x0](float t) {
    if (GameObject* g = groupRef.Get()) {
      RectTransform* r = g->rectTransform();
      r->SetAnchoredPosition({r->anchoredPosition().x, y0 + (-240 - y0) * t});
    }
    if (Button* u = undoRef.Get()) {
      RectTransform* r = u->transform().AsRect();
      r->SetAnchoredPosition({x0 + (90 - x0) * t, r->anchoredPosition().y});
    }
  }).OnComplete([self = Ref<InGameFooter>(this)] {
    if (InGameFooter* me = self.Get()) me->gameObject().SetActive(false);
  });
}

}  // namespace ub
