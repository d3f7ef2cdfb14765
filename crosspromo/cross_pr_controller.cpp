/*
 * Slides the promotion popup in and out, hands the loaded apps to the scroller and opens the store
 * page of the app in view. Start wires the loader and the buttons; each document read then refills
 * the list through OnDataLoaded. OpenPopup and ClosePopup drive the same fog and panel, so both
 * stop running tweens first. open_ changes at once, while adding the back listener and hiding the
 * objects wait for the end of the slide.
 */
#include "crosspromo/cross_pr_controller.h"

#include "framework/back_press_event.h"
#include "online/store_address.h"

namespace ub {

bool CrossPrController::OpenIfAvailable() {
  CrossPrController* self = Instance();
  if (!self || !self->IsAdsAvailable()) return false;
  self->OpenPopup();
  return true;
}

void CrossPrController::Start() {
  // A controller that is not the claimed instance wires nothing, so no event is handled twice.
  if (Instance() != this) return;
  if (CrossPrDataLoader* loader = dataLoader.Get())
    loader->AddDataLoadedListener(*this, this, [this] { OnDataLoaded(); });
  if (Button* b = closeBtn.Get()) b->OnClick.Add(*this, &CrossPrController::ClosePopup);
  if (Button* b = playGameBtn.Get()) b->OnClick.Add(*this, &CrossPrController::OnPlayClick);
}

void CrossPrController::OnDataLoaded() {
  listCrossAppData = dataLoader->listPrAppData();
  CrossPrScroller* s = scroller.Get();
  if (!s) return;
  s->CreateList(listCrossAppData);
  // The arrows follow the new list from the page in view.
  if (ScrollRectEditorSupport* editor = s->scrollEditor.Get())
    if (ScrollRectController* pager = editor->controller()) pager->ScrollToCell(pager->CurrentId());
}

float CrossPrController::SlideDistance() const {
  // Without a canvas the distance is 0: the panel appears and disappears in place, still after the
  // usual tween time.
  const GameObject* canvas = canvasTransform.Get();
  return canvas && canvas->rectTransform() ? canvas->rectTransform()->size().y : 0.f;
}

void CrossPrController::StopTweens() {
  if (Image* f = fog.Get()) KillTweens(*f);
  if (GameObject* panel = root.Get()) KillTweens(panel->transform());
}

void CrossPrController::OpenPopup() {
  StopTweens();
  open_ = true;
  if (Image* f = fog.Get()) {
    f->gameObject().SetActive(true);
    // The fade starts from the current alpha, so a fog left half faded by a stopped close is
    // cleared first.
    SetAlpha(*f, 0);
    DoFade(*f, fogAlpha, kSlideSeconds).SetEase(Ease::InQuad).SetUnscaled();
  }
  GameObject* panel = root.Get();
  if (!panel) return;
  panel->SetActive(true);
  Transform& t = panel->transform();
  const Vec3 at = t.localPosition();
  // Only y moves: with a canvas 1920 high the panel goes from -1920 to 0, keeping x and z. It
  // starts from the bottom even when a close was cut short halfway.
  t.SetLocalPosition({at.x, -SlideDistance(), at.z});
  DoLocalMove(t, {at.x, 0, at.z}, kSlideSeconds)
      .SetEase(Ease::InOutSine)
      .SetUnscaled()
      .OnComplete([self = Ref<CrossPrController>(this)] {
        // The controller may be gone when the slide ends, hence the reference instead of a bare
        // this. Until then the back press is not taken by the popup.
        if (CrossPrController* me = self.Get())
          if (BackPressEvent* back = BackPressEvent::Instance())
            back->AddSwallowBackPressListener(*me, &CrossPrController::ClosePopup);
      });
}

void CrossPrController::ClosePopup() {
  StopTweens();
  open_ = false;
  if (BackPressEvent* back = BackPressEvent::Instance())
    back->RemoveSwallowBackPressListener(*this, &CrossPrController::ClosePopup);
  if (Image* f = fog.Get()) DoFade(*f, 0, kSlideSeconds).SetEase(Ease::InQuad).SetUnscaled();
  GameObject* panel = root.Get();
  if (!panel) {
    if (Image* f = fog.Get()) f->gameObject().SetActive(false);
    return;
  }
  Transform& t = panel->transform();
  // The slide down starts where the panel is now, so closing during an opening does not make it
  // jump.
  const Vec3 at = t.localPosition();
  // The panel and fog stay active until the slide is over, or the closing would not be seen. The
  // callback holds references to both and needs nothing from the controller.
  DoLocalMove(t, {at.x, -SlideDistance(), at.z}, kSlideSeconds)
      .SetEase(Ease::InQuad)
      .SetUnscaled()
      .OnComplete([panelRef = root, fogRef = fog] {
        if (Image* f = fogRef.Get()) f->gameObject().SetActive(false);
        if (GameObject* p = panelRef.Get()) p->SetActive(false);
      });
}

void CrossPrController::OnPlayClick() {
  Log::Info("On Play Click");
  // There is no app in view without a scroller or when its list has none; the click then ends here
  // and no listener is told.
  const CrossPrAppData* data = scroller ? scroller->GetCurrentAppData() : nullptr;
  if (!data) {
    Log::Info("Data null");
    return;
  }
  Log::Info("Open app store " + data->androidPackage);
  // Built from the checked name, encoded: the document's text never becomes an address as is.
  if (std::optional<std::string> url = StorePageAddress(storeDetailsAddress, data->androidPackage))
    engine().device().OpenUrl(*url);
  else
    Log::Error("CrossPrController: no store address for the package " + PercentEncode(data->androidPackage));
  OnPlayGameClickListener.Raise(data->appId);
}

}  // namespace ub
