#pragma once
// The promotion popup: the maker's other apps in a paged list that slides up over a fog;
// its play button opens the store page of the app in view. One lives for the whole run.
#include <functional>
#include <string>
#include <vector>

#include "crosspromo/cross_pr_data_loader.h"
#include "crosspromo/cross_pr_scroller.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ub {

class CrossPrController : public SingleInstance<CrossPrController> {
 public:
  static constexpr float kSlideSeconds = 0.25f;

  Listeners<int> OnPlayGameClickListener;  // the app's number, after its store page opened
  Ref<Image> fog;
  float fogAlpha = 0.9f;
  Ref<GameObject> root;             // the panel that slides in
  Ref<GameObject> canvasTransform;  // its height is how far the panel slides
  Ref<Button> closeBtn, playGameBtn;
  Ref<CrossPrDataLoader> dataLoader;
  Ref<CrossPrScroller> scroller;
  std::vector<CrossPrAppData> listCrossAppData;  // the apps last shown
  // The store page of a package: this address with the package name appended, encoded.
  std::string storeDetailsAddress = "https://play.google.com/store/apps/details?id=";

  // For a menu's more-games button: whether there is any app to show, and opening the
  // popup when there is (false when there is no popup or nothing to show).
  static bool IsAvailable() { return Instance() && Instance()->IsAdsAvailable(); }
  static bool OpenIfAvailable();

  bool IsAdsAvailable() const { return scroller && scroller->IsAdsAvailable(); }
  bool isOpen() const { return open_; }
  void OpenPopup();
  void ClosePopup();
  void OnPlayClick();
  void AddPlayClickListener(const void* key, std::function<void(int)> listener) {
    OnPlayGameClickListener.Add(key, std::move(listener));
  }
  void RemovePlayClickListener(const void* key) { OnPlayGameClickListener.Remove(key); }
  static void SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

 protected:
  void Awake() override { ClaimInstance(true); }
  void Start() override;

 private:
  void OnDataLoaded();
  float SlideDistance() const;
  // Opening and closing each begin by stopping the other's tweens: a close's end would
  // hide a popup opened again meanwhile, and an opening's end would hang a back listener
  // on a popup closed meanwhile.
  void StopTweens();

  bool open_ = false;
};

}  // namespace ub
