/*
 * Scales the panel up from almost nothing while the fog darkens, and reverses both on closing.
 * isOpen changes when either animation starts, not when it ends.
 */
#include "framework/base_popup.h"

#include "framework/back_press_event.h"

namespace ub {

void BasePopup::OpenPopup() {
  open_ = true;
  if (GameObject* panel = rootTransform.Get()) {
    panel->SetActive(true);
    // Stops a close animation still running, whose completion would switch off the panel being
    // opened.
    KillTweens(panel->transform());
    panel->transform().SetLocalScale(0.01f);
    Ref<BasePopup> self(this);
    DoScale(panel->transform(), 1.f, 0.25f).SetEase(Ease::OutBack).OnComplete([self] {
      if (BasePopup* me = self.Get()) me->OnOpened();
    });
  }
  if (Image* f = fog.Get()) {
    f->gameObject().SetActive(true);
    KillTweens(*f);
    SetFogAlpha(0);
    DoFade(*f, fogAlphaMax, 0.25f);
  }
}

void BasePopup::CloseOnBack() {
  if (BackPressEvent* back = BackPressEvent::Instance()) back->AddSwallowBackPressListener(*this, &BasePopup::OnDeviceBack);
}

void BasePopup::StopClosingOnBack() {
  if (BackPressEvent* back = BackPressEvent::Instance())
    back->RemoveSwallowBackPressListener(*this, &BasePopup::OnDeviceBack);
}

void BasePopup::CloseDialog(std::function<void()> callback) {
  open_ = false;
  // Unregistered before the closing animation, so a back press during it does not close this popup
  // twice.
  StopClosingOnBack();
  GameObject* panel = rootTransform.Get();
  Image* f = fog.Get();
  if (f) {
    KillTweens(*f);
    DoFade(*f, 0, 0.25f);
  }
  // With no panel there is no animation to wait for: the fog goes and the callback runs before
  // this call returns.
  if (!panel) {
    if (f) f->gameObject().SetActive(false);
    if (callback) callback();
    return;
  }
  KillTweens(panel->transform());
  Ref<GameObject> panelRef = rootTransform;
  Ref<Image> fogRef = fog;
  // The completion holds Refs to panel and fog and does not need the popup itself to be alive.
  DoScale(panel->transform(), 0.01f, 0.25f).SetEase(Ease::InBack).OnComplete([callback, panelRef, fogRef] {
    if (callback) callback();
    if (GameObject* p = panelRef.Get()) p->SetActive(false);
    if (Image* fi = fogRef.Get()) fi->gameObject().SetActive(false);
  });
}

void BasePopup::SetFogAlpha(float pAlpha) {
  if (Image* f = fog.Get()) f->color.a = pAlpha;
}

}  // namespace ub
